#pragma once

#include <cstdint>
#include <iosfwd>

#include "tools/solver/explorer.h"

namespace pellmire::solver {

struct SearchOptions {
  std::uint32_t seed = 1;
  int effort = 1;  ///< Multiplies the tries that are spent on each difficulty.
};

/// Searches the course stretch by stretch and returns the plan that came furthest. A pile or coin
/// that cannot be had is added to the waivers. Every difficulty is told to `log`.
Lead search(TimeMachine& game, Demands& demands, const SearchOptions& options, std::ostream& log);

}  // namespace pellmire::solver
