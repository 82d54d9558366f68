/*
 * Turns scene names into scenes and starts the game on its logo. The names that screens pass to
 * `gotoScene` are resolved by the factory given to the director.
 */
#include "shell/game.h"

#include <algorithm>
#include <array>

#include "editor/editor.h"
#include "levels/level_loader.h"
#include "screens/scenes.h"
#include "shell/scenes.h"

namespace pellmire {
namespace {

struct NamedScene {
  std::string_view name;
  std::unique_ptr<Scene> (*make)(App&);
};

constexpr auto namedScenes = std::to_array<NamedScene>({
    {"logo", newLogo},
    {"loading", newLoading},
    {"menu", newMenu},
    {"editor", newEditor},
    {"games", newGames},
    {"worlds", newWorlds},
    {"levels", newLevels},
    {"levels_runner", newLevelsRunner},
    {"exit", newExitScreen},
    {"achivments", newAchivments},
    {"help", newHelp},
    {"info", newInfo},
});

// Level names are tried before the table. A name found in neither gives a null pointer, so a new
// screen needs its entry in `namedScenes`.
std::unique_ptr<Scene> makeScene(App& app, std::string_view name) {
  if (const std::optional<Place> place = placeNamed(name)) return loadLevel(app, *place);
  const auto* scene = std::ranges::find(namedScenes, name, &NamedScene::name);
  return scene == namedScenes.end() ? nullptr : scene->make(app);
}

}  // namespace

void registerScenes(App& app) {
  app.stage.director.setFactory([&app](const std::string& name) { return makeScene(app, name); });
}

void startUp(App& app) {
  app.analytics.logEvent("Start App");
  // The factory must be set before the first `gotoScene`, which needs it to make "logo".
  registerScenes(app);
  app.gotoScene("logo", Effect::none);
}

}  // namespace pellmire
