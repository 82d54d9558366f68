#pragma once

#include <functional>
#include <iosfwd>

#include "tools/solver/time_machine.h"

namespace pellmire::solver {

/// Moves presses, or the ends of longer ones, by a tick or two to where unsteady hands get through
/// most often, as judged by jittered runs with seeds of their own. A moved plan must still be
/// `sound`.
Plan steady(TimeMachine& game, Plan plan, const std::function<bool(const Plan&)>& sound,
            std::ostream& log);

}  // namespace pellmire::solver
