#pragma once

#include <cstdint>
#include <functional>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/schedule.h"

namespace engine {

/// A running application as its back end sees it: input goes in, ticks pass, frames come out.
class Stage {
 public:
  /// `view` is the part of the content plane that the screen shows.
  explicit Stage(const Rect& view) : view_(view) {}

  Director director;
  /// Drawn above every scene; takes no touches.
  Group overlay;
  /// The timers and tweens of what lies in the overlay; they outlive scene changes.
  Schedule schedule;

  const Rect& view() const { return view_; }
  std::int64_t ticks() const { return ticks_; }
  /// The game's clock.
  std::int64_t milliseconds() const;

  /// Input reaches the current scene; it is ignored while a scene change runs or the
  /// application is suspended.
  void touch(const Finger& finger);
  /// A release of the back key that the scene does not take ends the application.
  void key(const KeyEvent& event);
  void wheel(const WheelEvent& event);

  /// Cancels the touches that are held; no tick passes until `resume`.
  void suspend();
  void resume();
  bool suspended() const { return suspended_; }

  /// Sends the application-exit event and ends the application.
  void quit();
  bool ended() const { return ended_; }

  /// Called at the start of every tick that runs.
  std::function<void()> beforeTick;
  /// Called when the application is suspended, after the scene has heard of it.
  std::function<void()> onSuspend;

  void tick();
  /// Replaces the contents of `list` with the present frame.
  void draw(DrawList& list) const;

 private:
  /// The scene that takes input, if any does.
  Scene* listener() const;
  void notify(SystemEvent event) const;

  Rect view_;
  std::int64_t ticks_ = 0;
  bool suspended_ = false;
  bool ended_ = false;
};

}  // namespace engine
