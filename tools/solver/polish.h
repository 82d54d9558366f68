#pragma once

#include "tools/solver/time_machine.h"

namespace pellmire::solver {

/// Takes a plan that meets the demands, drops the presses that it can do without and moves the
/// others to the middle of their windows.
Plan polish(TimeMachine& game, Plan plan, const Demands& demands);

}  // namespace pellmire::solver
