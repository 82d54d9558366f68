#pragma once

#include "tools/solver/explorer.h"

namespace pellmire::solver {

/// Takes a plan that holds from the section's start until the tick, drops the presses there that it
/// can do without and moves the others to the middle of their windows.
Plan polish(const Section& section, Plan plan, int until);

}  // namespace pellmire::solver
