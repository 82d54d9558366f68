#pragma once

#include "core/objects/furniture.h"

namespace pellmire {

/// One tick of the camera's glide to the hatch, at whose end the hatch appears.
void glideToHatch(Level& level);

/// One tick of the hatch's popping in, coming down and opening.
void updateHatch(Level& level, Hatch& hatch);

/// Lets the parachute of a landed hatch sink away.
void updateParachute(Parachute& parachute);

}  // namespace pellmire
