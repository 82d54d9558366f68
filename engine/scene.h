#pragma once

#include <memory>

#include "engine/group.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/schedule.h"
#include "engine/touch.h"

namespace engine {

/// One screen of the game. Its life is: construction (its start values) and `create` while the
/// scene before it still shows, `enter` when the change to it has ended, `exit` when the change
/// away begins, `destroy` when it is removed.
///
/// Only between `enter` and `exit` does it get input, frames, timers, tweens and physics steps, so
/// nothing that it listens to or has scheduled needs taking away.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene() = default;

  Group view;
  Schedule schedule;
  TouchDispatcher fingers{view};

  /// Its physics world, if it has one.
  PhysicsWorld* physics() const { return physics_.get(); }

  /// Between `enter` and `exit`.
  bool active() const { return active_; }

 protected:
  virtual void create() {}
  virtual void enter() {}
  virtual void exit() {}
  virtual void destroy() {}

  /// The last step of every tick.
  virtual void onFrame() {}
  /// Returns whether it took the key.
  virtual bool onKey(const KeyEvent& /*event*/) { return false; }
  virtual void onWheel(const WheelEvent& /*event*/) {}
  virtual void onSystem(SystemEvent /*event*/) {}

  PhysicsWorld& createPhysics(Vec2 gravity);

 private:
  friend class Director;
  friend class Stage;

  void activate();
  void deactivate();
  void tick();

  std::unique_ptr<PhysicsWorld> physics_;
  bool active_ = false;
};

}  // namespace engine
