/*
 * Holds the steps that play scenes share. The constructor copies the place's number and the
 * daytime into the level, buildWorld fills the view from the definition, and buildScreenLayers
 * adds the interface and the window menu. Entering starts the music, and leaving hands ROOM_LOAD
 * to the app.
 */
#include "levels/play_scene.h"

#include <utility>

#include "core/objects/backdrop.h"
#include "core/windows/pause_window.h"

namespace pellmire {

void buildWorld(Level& level, Group& view, const LevelDefinition& definition, Mode mode,
                std::initializer_list<Layer> upperLayers) {
  newLevelBox(level, view, definition.size);
  for (const Layer& layer : upperLayers) {
    // `group` points to a member of Level, so each layer says which field gets its group, set
    // before any placement runs.
    level.*layer.group = level.levelBox->addGroup(std::string(layer.name));
  }
  for (const Placement& placement : definition.layout) runPlacement(level, placement, mode);
  // Raised in the listed order, so the last one ends in front.
  for (const Layer& layer : upperLayers) (level.*layer.group)->toFront();
}

PlayScene::PlayScene(App& app, const Place& place, LevelDefinition levelDefinition)
    : LevelScene(app, Record(Builder::level, place.mode)), definition(std::move(levelDefinition)) {
  level.scene.LEVEL = place.number;
  level.scene.typeLevel = definition.typeLevel;
  level.scene.INTRO = 0;
}

void PlayScene::enter() {
  fingers.multitouch = true;
  if (level.app.settings.on(Setting::MUSIC)) {
    // WORLD must be set by now; CourseScene does so in its constructor.
    level.sounds.switchMusic(level.scene.WORLD == 1 ? music::light1 : music::light2);
  }
  level.app.stage.director.removePrevious();
}

void PlayScene::exit() {
  level.app.ROOM_LOAD = level.scene.ROOM_LOAD;
  level.sounds.releaseMusic();
}

bool PlayScene::onKey(const KeyEvent& event) { return onKeyEvent(level, event); }

void PlayScene::onSystem(SystemEvent event) { onSystemEvent(level, event); }

void PlayScene::buildScreenLayers() {
  level.UI = view.addGroup("UI");
  level.UIweapon = level.UI->addGroup("UIweapon");
  level.windowMenu = view.addGroup("windowMenu");
  newPauseWindow(level, *level.windowMenu);
}

}  // namespace pellmire
