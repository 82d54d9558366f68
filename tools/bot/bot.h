#pragma once

#include "tools/bot/limits.h"
#include "tools/driver/driver.h"

namespace pellmire {

/// Plays the defence level that has just been entered, from its first window until its end window
/// shows its buttons, and returns the cup. It acts by touches alone, on what the screen showed as
/// late as the limits say, bound by the money, the cool-down and the time that its gestures take.
Cup playLevel(Driver& driver, const Limits& limits = Limits::person());

}  // namespace pellmire
