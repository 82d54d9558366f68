/*
 * Sets up and runs a defence level. The constructor copies the definition's figures into the
 * level's scene record, `create` builds the world, its windows and its buttons, and `enter` arms
 * the spawn timer. Frames and wheel events then go to free functions that work on the same level.
 */
#include "levels/defence/defence_scene.h"

#include <algorithm>
#include <utility>

#include "core/camera.h"
#include "core/defence/frame.h"
#include "core/defence/level_touch.h"
#include "core/defence/spawning.h"
#include "core/defence/weapon_bar.h"
#include "core/objects/furniture.h"
#include "core/windows/hud.h"
#include "core/windows/pause_window.h"
#include "core/windows/tutorial.h"

namespace pellmire {

DefenceScene::DefenceScene(App& app, const Place& place, LevelDefinition levelDefinition)
    : PlayScene(app, place, std::move(levelDefinition)) {
  Record& scene = level.scene;
  scene.WORLD = place.series;
  scene.NO_MOVE_SCREEN = true;
  scene.lifeEXIT = scene.MAXlifeEXIT = definition.lifeEXIT;
  scene.GAVNO = definition.GAVNO;
  scene.timeSpawn = definition.timeSpawn;
  scene.Monsters = definition.Monsters;
  // Must follow the assignment of `Monsters`, whose empty entries it counts: three of them make
  // the number three lower than the maximum.
  scene.MonsterNUM = scene.MonsterMAX() -
                     static_cast<int>(std::ranges::count(scene.Monsters, std::optional<Kind>()));
}

void DefenceScene::create() {
  buildWorld(level, view, definition, Mode::defense,
             {layers::other, layers::monsters, layers::effects, layers::weapons, layers::health,
              layers::arrows});
  // Returning true ends the delivery, so listeners beneath the sky do not get the touch.
  level.SKY->onTouch = [this](const Touch& touch) {
    touchSKY(level, touch);
    return true;
  };
  // The camera and the target read `Exit` and `Vihod`, so the world is built before.
  centreCamera(level, level.Exit->position());
  level.scene.target = *level.Vihod;

  buildScreenLayers();
  buildHud();
  showOpeningWindow(level);
}

void DefenceScene::buildHud() {
  // Slots count from 1, and the last one is included.
  for (int slot = 1; slot <= definition.slots; ++slot)
    newBtnWeapon(level, static_cast<Weapon>(slot));
  newBtnPause(level);
  newBtnKrest(level);
  newPanel(level);
  // The first world keeps it back until the hatch has opened.
  level.UI->visible = level.scene.WORLD != 1;
}

void DefenceScene::enter() {
  PlayScene::enter();
  armSpawnTimer(level);
}

void DefenceScene::onFrame() { enterFrame(level); }

void DefenceScene::onWheel(const WheelEvent& event) { wheelSKY(level, event); }

}  // namespace pellmire
