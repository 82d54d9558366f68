#pragma once

#include "core/level.h"

namespace pellmire {

/// Builds `levelBox` in `view` with the sky `SKY`, the clouds and mountains, the invisible side
/// walls and the ground.
Rectangle& newLevelBox(Level& level, Group& view, Size size);

/// The ground and side walls between which the main menu's monsters walk.
void MainMenuBox(Level& level, Group& group);

}  // namespace pellmire
