#pragma once

#include "common/app.h"

namespace pellmire {

/// Lets the application open every scene of the game by its name.
void registerScenes(App& app);

/// What a launch does: it ends with the logo on the screen.
void startUp(App& app);

}  // namespace pellmire
