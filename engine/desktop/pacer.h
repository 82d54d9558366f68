#pragma once

#include <algorithm>
#include <chrono>

#include "engine/clock.h"

namespace engine {

/// Holds the game's ticks to real time.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr auto tickLength = Clock::duration(std::chrono::seconds(1)) / ticksPerSecond;
  /// After a stall no more ticks than this are caught up; the rest are dropped.
  static constexpr int mostTicksAtOnce = 4;

  explicit Pacer(Clock::time_point start) : nextTick_(start + tickLength) {}

  Clock::time_point nextTick() const { return nextTick_; }

  /// How many ticks to run now.
  int takeDueTicks(Clock::time_point now) {
    if (now < nextTick_) return 0;
    const Clock::rep due = 1 + (now - nextTick_) / tickLength;
    nextTick_ += due * tickLength;
    return static_cast<int>(std::min<Clock::rep>(due, mostTicksAtOnce));
  }

 private:
  Clock::time_point nextTick_;
};

}  // namespace engine
