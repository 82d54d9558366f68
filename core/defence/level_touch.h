#pragma once

#include "core/level.h"

namespace pellmire {

/// The level rectangle's listener: a drag pans, a pinch zooms, a tap uses the chosen weapon.
void touchSKY(Level& level, const Touch& touch);

/// The mouse wheel pinches about the pointer.
void wheelSKY(Level& level, const WheelEvent& wheel);

}  // namespace pellmire
