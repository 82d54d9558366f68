#pragma once

#include "tools/driver/driver.h"

namespace pellmire {

/// Plays the defence level that has just been entered, from its first window until its end window
/// shows its buttons, and returns the cup. It looks at the level but acts by touches alone, bound
/// by the money, the cool-down and the time that its gestures take.
Cup playLevel(Driver& driver);

}  // namespace pellmire
