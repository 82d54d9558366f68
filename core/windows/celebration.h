#pragma once

#include "core/level.h"

namespace pellmire {

// The end windows' effects, all made in `windowMenu`, where they stay until the level is left.

Image& newRays(Level& level, Vec2 at);

/// Ten stars that fly out of a point and fall.
void newStarSalut(Level& level, Vec2 at);
/// Ten droppings that do the same.
void newDroppingSalut(Level& level, Vec2 at);

/// Confetti that drifts down the whole screen.
void newConfetti(Level& level);

}  // namespace pellmire
