#pragma once

#include "tools/driver/driver.h"

namespace pellmire {

/// Sits through the opening of the defence level that has just been entered: closes each of its
/// windows and presses start. Returns with the level running.
void startLevel(Driver& driver);

}  // namespace pellmire
