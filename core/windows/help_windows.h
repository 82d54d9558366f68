#pragma once

#include "core/level.h"

namespace pellmire {

// These are built in `windowMenu`. Closing a window takes the tutorial a step on.

/// A line of help on a window of 500 by 500 units times `scale`.
void newWindowHelp(Level& level, Txt txtHelp, Vec2 at, Vec2 scale);

/// Introduce a monster or a weapon, and record that the player has met it.
void newWindowNewObject(Level& level, Kind monster);
void newWindowNewObject(Level& level, Weapon weapon);

/// The pointing arrow; it goes with the next window that is closed.
void newArrowHelp(Level& level, Vec2 at, float rotation);

}  // namespace pellmire
