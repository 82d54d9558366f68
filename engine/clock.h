#pragma once

namespace engine {

/// The game runs on its own clock, in ticks of exactly this length.
constexpr int ticksPerSecond = 30;

/// The number of ticks after which `milliseconds` have passed.
constexpr int ticksFor(int milliseconds) { return (milliseconds * ticksPerSecond + 999) / 1000; }

}  // namespace engine
