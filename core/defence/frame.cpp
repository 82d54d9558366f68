/*
 * Runs one tick of a defence level in a fixed order. The cool-down, the end test, furniture, the
 * weapon bar, effects and markers go on while play is stopped; monsters, weapons and the panel
 * wait for it to run. LevelBoxXY comes last, so that the glide's step is held to the level's edges
 * within the same tick.
 */
#include "core/defence/frame.h"

#include <array>
#include <utility>

#include "core/camera.h"
#include "core/defence/monster_rules.h"
#include "core/defence/opening.h"
#include "core/defence/spawning.h"
#include "core/defence/weapon_bar.h"
#include "core/defence/weapon_rules.h"
#include "core/windows/end_window.h"
#include "core/windows/hud.h"

namespace pellmire {
namespace {

void coolDown(Record& scene) {
  if (scene.NO_SHOOT > 0) --scene.NO_SHOOT;
}

void testForEnd(Level& level) {
  const Record& scene = level.scene;
  // An empty group is not enough, as more may be due to spawn; `MonsterID` passes the maximum once
  // the last entry is used. Graves are in the group too, so they hold off the end.
  const bool cleared = scene.MonsterID > scene.MonsterMAX() && level.MonsterGroup->empty();
  if (scene.PAUSE != Play::over && (cleared || scene.lifeEXIT <= 0)) fadeToEnd(level, LevelEnd);
}

void shatterIfBroken(Level& level, Bridge& bridge) {
  constexpr std::array<float, Bridge::pieces> aims{-600, -400, 0, 400, 600};
  // Clearing the mark as it is read makes one break throw one set of pieces.
  if (!std::exchange(bridge.KILL, false)) return;
  int i = 0;
  for (const float aim : aims) {
    const Vec2 force{aim + level.RANDOM(50), -1500 - level.RANDOM(200)};
    toss(level, newKusokMosta(level, bridge.piece(i++)), force);
  }
}

void updateFurniture(Level& level) {
  level.OtherGroup->forEach([&](Node& object) {
    switch (nameOf(object)) {
      case Name::vihod: return updateHatch(level, object.as<Hatch>());
      case Name::parachute: return updateParachute(object.as<Parachute>());
      case Name::buy: return updateBuyButton(level, object.as<BuyButton>());
      case Name::bridge: return shatterIfBroken(level, object.as<Bridge>());
      default: return;
    }
  });
}

// The last frame is noted in one tick and rewound in the next, so the end of the punch stays
// visible for a tick.
void rewindAfterPunch(Boxer& boxer) {
  if (boxer.stop) {
    boxer.pause();
    boxer.setFrame(1);
  }
  boxer.stop = boxer.onLastFrame();
}

/// Each marker is on every second tick, so that a monster that stays inside meets it again.
void updateMarkers(Level& level) {
  level.ArrowGroup->forEach([](Node& marker) {
    if (marker.name == Name::leftUpBoxer || marker.name == Name::rightUpBoxer) {
      rewindAfterPunch(marker.as<Boxer>());
    }
    marker.body()->setActive(!marker.body()->active());
  });
}

}  // namespace

void enterFrame(Level& level) {
  coolDown(level.scene);
  testForEnd(level);
  updateFurniture(level);
  updateWeaponBar(level);
  updateEffects(level);
  updateMarkers(level);
  holdSpawnTimer(level);
  if (level.running()) {
    updateMonsters(level);
    updateWeapons(level);
    updatePanel(level);
  }
  glideToHatch(level);
  LevelBoxXY(level);
}

}  // namespace pellmire
