#pragma once

#include "core/level.h"

namespace pellmire {

/// Shows the window with which the level opens, if it has one, and sets `INTRO` accordingly.
void showOpeningWindow(Level& level);

/// The hatch has landed: shows the level's window for that moment, or ends the opening.
void showLandingWindow(Level& level);

/// A window has been closed.
void advanceTutorial(Level& level);

/// In the first level the start button opens one more window before play begins.
bool tutorialAwaitsStart(const Level& level);
void showShootingHint(Level& level);

}  // namespace pellmire
