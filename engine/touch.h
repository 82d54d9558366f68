#pragma once

#include <vector>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

/// A finger's event as an object's listener gets it.
class Touch : public Finger {
 public:
  Touch(const Finger& finger, Vec2 pressedAt, Node& listener, Handle<>& focus)
      : Finger(finger), start(pressedAt), target(listener), focus_(focus) {}

  Vec2 start;  ///< Where the finger came down.
  Node& target;

  /// Lifted or cancelled.
  bool over() const { return phase == Phase::ended || phase == Phase::cancelled; }

  /// Until the finger lifts or the focus is released, its events reach the target alone.
  void takeFocus() { focus_ = target; }
  void releaseFocus() { focus_ = {}; }
  bool focused() const { return focus_.get() == &target; }

 private:
  Handle<>& focus_;
};

/// Follows the fingers on the screen and takes their events to the objects of a view: to the one
/// that holds the finger's focus, else from the topmost listener under it downwards.
class TouchDispatcher {
 public:
  /// A release no farther than this from its press is also a tap.
  static constexpr float tapReach = 20;

  explicit TouchDispatcher(Group& view) : view_(view) {}

  /// While false, a finger that comes down beside another is ignored.
  bool multitouch = false;

  /// Events of a finger whose press it has not seen are dropped.
  void dispatch(const Finger& finger);
  /// Cancels every finger that is down.
  void cancelAll();
  /// Forgets the fingers without telling anyone; may be called from a listener.
  void forgetAll();

 private:
  struct Held {
    int id;
    Vec2 start;
    Vec2 position;
    Handle<> focus;
  };

  std::vector<Held>::iterator find(int id);
  void deliver(const Finger& finger, Held& held);
  void tap(Vec2 position);

  Group& view_;
  std::vector<Held> fingers_;
};

}  // namespace engine
