#pragma once

#include <memory>

#include "common/app.h"

namespace pellmire {

std::unique_ptr<Scene> newLogo(App& app);
/// Waits, then opens the scene that `ROOM_LOAD` names; before the menu, it sets the game up.
std::unique_ptr<Scene> newLoading(App& app);
std::unique_ptr<Scene> newMenu(App& app);

}  // namespace pellmire
