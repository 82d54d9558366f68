#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

/// Takes the given properties of an object evenly from what they are now to these values.
struct Tween {
  int time = 0;  ///< Milliseconds.
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> width;
  std::optional<float> height;
  std::optional<float> scale;  ///< Both scales.
  std::optional<float> xScale;
  std::optional<float> yScale;
  std::optional<float> rotation;
  std::optional<float> alpha;
  std::function<void()> onComplete;
};

/// Controls a call that is waiting for its time; does nothing once the call is made or cancelled.
class Timer {
 public:
  void pause() const;
  void resume() const;
  void cancel() const;

 private:
  friend class Schedule;
  struct State;

  std::weak_ptr<State> state_;
};

/// A scene's timers and tweens. What a callback starts runs from the next tick on.
class Schedule {
 public:
  Schedule();
  ~Schedule();

  Timer after(int milliseconds, std::function<void()> action);

  /// A tween ends without its completion when its object is removed. Where two change the same
  /// property, the later one shows.
  void tween(Node& object, Tween tween);
  void cancelTweens(const Node& object);

  /// Cancels everything; may be called from a callback.
  void clear();

  /// One tick: the timers, then the tweens.
  void advance();

 private:
  struct Motion;

  std::vector<std::shared_ptr<Timer::State>> timers_;
  std::vector<std::unique_ptr<Motion>> motions_;
};

}  // namespace engine
