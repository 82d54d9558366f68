#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tools/solver/plan.h"

namespace pellmire::solver {

/// A way in which a person's hand errs: every press and release comes `offset` ticks late (early
/// if negative), and up to `spread` ticks more either way at random.
struct Hand {
  std::string_view name;
  int offset = 0;
  int spread = 0;

  /// A steady hand errs the same way every time, so one run tells how it fares.
  bool steady() const { return spread == 0; }
  /// Of so many runs wanted, how many the hand needs.
  std::uint32_t runs(std::uint32_t wanted) const { return steady() ? 1 : wanted; }
  /// How many of those must reach the camp for a person to play the plan: all of a steady hand's,
  /// four in five of an unsteady one's.
  int passMark(std::uint32_t wanted) const {
    return steady() ? 1 : static_cast<int>(wanted * 4 / 5);
  }

  Plan play(const Plan& plan, std::uint32_t seed) const;
};

/// Two ticks are about 67 ms.
inline constexpr Hand twoTicksOff{"two ticks off", 0, handSpread};

/// The hands that a course's finishing replay must forgive.
inline constexpr auto hands = std::to_array<Hand>({
    twoTicksOff,
    {"steadily two ticks early", -2, 0},
    {"steadily a tick early", -1, 0},
    {"steadily a tick late", 1, 0},
    {"steadily two ticks late", 2, 0},
    {"a tick late, give or take one", 1, 1},
    {"a tick early, give or take one", -1, 1},
});

}  // namespace pellmire::solver
