#pragma once

#include "core/level.h"

namespace pellmire {

/// Drops one monster of every kind that the player has met into the menu's `MonsterGroup`.
void newMetMonsters(Level& level);

/// One frame of their walk to and fro.
void walkMetMonsters(Level& level);

}  // namespace pellmire
