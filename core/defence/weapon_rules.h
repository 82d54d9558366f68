#pragma once

#include "core/level.h"

namespace pellmire {

/// Uses the chosen weapon at a point of the level, if the cool-down, the money and the place allow.
void useWeapon(Level& level, Vec2 at);

/// One running tick of every weapon in use.
void updateWeapons(Level& level);

}  // namespace pellmire
