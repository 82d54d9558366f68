#include "engine/scene.h"

namespace engine {

PhysicsWorld& Scene::createPhysics(Vec2 gravity) {
  physics_ = std::make_unique<PhysicsWorld>(gravity);
  return *physics_;
}

void Scene::activate() {
  active_ = true;
  enter();
}

void Scene::deactivate() {
  active_ = false;
  schedule.clear();
  fingers.forgetAll();
  exit();
}

void Scene::tick() {
  // Any step may leave the scene; its sprites still move while it slides away.
  if (active_) schedule.advance();
  view.advance();
  if (active_ && physics_) physics_->step();
  if (active_) onFrame();
}

}  // namespace engine
