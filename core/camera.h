#pragma once

#include "common/button.h"
#include "core/level.h"

namespace pellmire {

/// Keeps the level covering the screen and moves the clouds and mountains in parallax.
void LevelBoxXY(Level& level);

/// Puts a point of the level in the middle of the screen, as far as the level's edges allow.
void centreCamera(Level& level, Vec2 point);

/// Adds the finger to the touch list or updates it there, and pans and zooms the level.
void devPinch(Level& level, const Finger& finger);
/// Takes the finger off the touch list; the next pinch starts from a new baseline.
void dropFinger(Level& level, const Finger& finger);
/// Zooms as two fingers would that spread about `point` by `factor`.
void pinchAbout(Level& level, Vec2 point, float factor);

/// A button of a level: a finger that is lifted on it has left the level too.
void makeLevelButton(Level& level, Node& button, Gesture gesture);

}  // namespace pellmire
