#pragma once

#include <functional>
#include <iosfwd>

#include "tools/solver/time_machine.h"

namespace pellmire::solver {

/// Whether the plan does what is wanted of it; with `fairPlay`, also without a jump or flip off
/// nothing.
using Soundness = std::function<bool(const Plan&, bool fairPlay)>;

/// Moves presses, or the ends of longer ones, by a tick or two to where unsteady hands get through
/// most often, as judged by runs with each of the `hands` and seeds of their own. A moved plan must
/// still be `sound`. It stops when no move helps, or after `moves` of them.
Plan steady(TimeMachine& game, Plan plan, const Soundness& sound, int moves, std::ostream& log);

}  // namespace pellmire::solver
