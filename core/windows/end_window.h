#pragma once

#include "core/level.h"

namespace pellmire {

/// Ends play and fades the level out; then `showResult` runs.
void fadeToEnd(Level& level, void (*showResult)(Level&));

/// Both grade and save the result, and then play the end window.
void LevelEnd(Level& level);
void LevelEndRunner(Level& level);

}  // namespace pellmire
