/*
 * Lets the level's listed monsters out of the hatch one by one. Each wait ends in createMonster,
 * which spawns if it can and arms the next wait, until the list is used up. `pauseSpawn` records
 * whether a wait is running, held or no longer needed.
 */
#include "core/defence/spawning.h"

#include "core/objects/furniture.h"
#include "core/objects/monster.h"

namespace pellmire {
namespace {

void spawn(Level& level, Kind kind) {
  const Hatch& hatch = *level.Vihod;
  Monster& monster = newMONSTER(
      level, kind,
      {.x = hatch.x, .y = hatch.y - monsterKind(kind).spawnOffset, .group = level.MonsterGroup});
  if (kind == Kind::zombie) monster.mass = 48;  // unlike one that rises from a grave
  launchFromHatch(level, monster, {50, 200});
  --level.scene.MonsterNUM;
}

/// The spawn tick. One that comes at the wrong moment only waits for the next.
void createMonster(Level& level) {
  Record& scene = level.scene;
  if (level.running() && level.Vihod->stop == Hatch::Stop::open) {
    // `MonsterID` counts from 1, so entry 1 is at index 0. An empty entry spends its turn without
    // a monster, which makes a gap in the wave.
    const std::optional<Kind> entry = scene.Monsters[static_cast<std::size_t>(scene.MonsterID - 1)];
    if (entry) spawn(level, *entry);
    ++scene.MonsterID;
  }
  armSpawnTimer(level);
}

}  // namespace

void armSpawnTimer(Level& level) {
  Record& scene = level.scene;
  if (scene.MonsterID > scene.MonsterMAX()) {
    scene.pauseSpawn = Spawning::usedUp;
  } else {
    scene.spawnTimer = level.schedule.after(scene.timeSpawn, [&level] { createMonster(level); });
  }
}

void holdSpawnTimer(Level& level) {
  Record& scene = level.scene;
  // After the last entry no new wait was armed, so there is none to hold or resume.
  if (scene.pauseSpawn == Spawning::usedUp) return;
  if (level.running()) {
    scene.pauseSpawn = Spawning::running;
    scene.spawnTimer.resume();
  } else {
    scene.pauseSpawn = Spawning::paused;
    scene.spawnTimer.pause();
  }
}

}  // namespace pellmire
