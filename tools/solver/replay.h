#pragma once

#include <iosfwd>
#include <string>

#include "tools/solver/attempt.h"

namespace pellmire::solver {

/// A person can play a plan if, played by each of the `hands` in so many runs, it reaches the camp
/// as often as the hand's pass mark asks.
constexpr std::uint32_t trialRuns = 10;

/// A whole run as a driver script that ends when the stars have been saved.
std::string writeReplay(const Level& level, const Trail& trail, bool threeStars);

/// The presses of such a script. Throws if it does anything that a player could not.
Plan readReplay(std::istream& script);

}  // namespace pellmire::solver
