/*
 * Sets up the state that a level shares and the scene that holds it, creating the physics world
 * with its downward pull before the level that refers to it.
 */
#include "core/level.h"

#include <utility>

namespace pellmire {
namespace {

constexpr Vec2 gravity{0, 33};

}  // namespace

Level::Level(App& application, Schedule& sceneSchedule, PhysicsWorld& world, Record record)
    : app(application),
      screen(application.screen),
      sounds(application.sounds),
      schedule(sceneSchedule),
      physics(world),
      scene(std::move(record)) {}

// Worlds count from 1, the sheets from 0.
const WorldSheet& Level::imageSheetLevel() const {
  return worldSheets.at(static_cast<std::size_t>(scene.WORLD - 1));
}

LevelScene::LevelScene(App& app, Record record)
    : level(app, schedule, createPhysics(gravity), std::move(record)) {}

}  // namespace pellmire
