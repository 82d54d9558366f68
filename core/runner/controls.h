#pragma once

#include "core/level.h"

namespace pellmire {

/// Numbered as the frames of `BtnRunnerSet`.
enum class Control { gravity = 1, shield, punch, jump };

Vec2 controlPosition(const Screen& screen, Control control);

/// Builds the control's button in `UI`. It acts the moment it is pressed.
Sprite& newBtnRunner(Level& level, Control control);

}  // namespace pellmire
