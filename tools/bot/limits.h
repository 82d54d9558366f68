#pragma once

#include <cstdint>

#include "common/vocabulary.h"
#include "engine/clock.h"

namespace pellmire {

/// What holds the bot's play to a person's: each field but the seed is one limit, and 0 lifts it.
struct Limits {
  /// It acts on what the screen showed this many ticks before.
  int sightLag = 8;
  /// Its taps land at most this far from where it aims, in content units.
  float tapScatter = 12;
  /// It taps no oftener.
  int tapsPerSecond = 3;
  /// Ticks that a drag of the level takes.
  int panTicks = 10;
  /// Ticks from a weapon's button back to the level.
  int chooseTicks = 6;
  /// Of the game's dice, and of where the taps land.
  std::uint32_t seed = 1;

  /// A person's hands and eyes.
  static constexpr Limits person() { return {}; }
  /// A quick player who sees each tick as it comes and taps exactly.
  static constexpr Limits none() {
    return {.sightLag = 0, .tapScatter = 0, .tapsPerSecond = 0, .panTicks = 6, .chooseTicks = 4};
  }

  /// Ticks from one tap to the next.
  constexpr int tapInterval() const {
    return tapsPerSecond > 0 ? (ticksPerSecond + tapsPerSecond - 1) / tapsPerSecond : 0;
  }
};

/// Where the taps land comes from its own dice, which the seed sets apart from the game's.
constexpr std::uint32_t handsSeed(const Limits& limits) { return limits.seed ^ 0x9e3779b9u; }

}  // namespace pellmire
