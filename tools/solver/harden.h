#pragma once

#include <iosfwd>

#include "tools/solver/time_machine.h"

namespace pellmire::solver {

/// Takes a plan that reaches the camp and moves its presses, one at a time and by a few ticks, to
/// where more of its jittered plays reach the camp too. The hands that judge have seeds of their
/// own, apart from the trial's. Played on time, the plan still reaches the camp fairly.
Plan harden(TimeMachine& game, Plan plan, std::ostream& log);

}  // namespace pellmire::solver
