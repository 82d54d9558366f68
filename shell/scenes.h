#pragma once

#include <memory>

#include "common/app.h"

namespace pellmire {

std::unique_ptr<Scene> newLogo(App& app);
/// Waits, then opens the scene that `ROOM_LOAD` names; before the menu, it sets the game up.
std::unique_ptr<Scene> newLoading(App& app);
std::unique_ptr<Scene> newMenu(App& app);
/// The choice between the defence and the runner mode.
std::unique_ptr<Scene> newGames(App& app);
/// The carousel that chooses `WORLD`.
std::unique_ptr<Scene> newWorlds(App& app);
/// The grid of the levels of `WORLD`.
std::unique_ptr<Scene> newLevels(App& app);
/// The grid of the runner's monsters and their courses.
std::unique_ptr<Scene> newLevelsRunner(App& app);
/// The farewell screen.
std::unique_ptr<Scene> newExitScreen(App& app);

}  // namespace pellmire
