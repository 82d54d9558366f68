/*
 * Takes scenes through their life: created on loading, activated on entry, deactivated on leaving
 * and destroyed on removal. `gotoScene` starts a change, `tick` advances it and `finishChange`
 * makes the target current. Until then the old scene, though deactivated, still counts as current,
 * and both scenes tick and are drawn.
 */
#include "engine/director.h"

#include <utility>

#include "engine/clock.h"

namespace engine {

Director::~Director() {
  for (const auto& [name, scene] : scenes_) scene->destroy();
}

bool Director::loadScene(const std::string& name) {
  if (find(name)) return true;
  std::unique_ptr<Scene> scene = factory_(name);
  if (!scene) return false;
  scene->create();
  scenes_[name] = std::move(scene);
  return true;
}

bool Director::gotoScene(const std::string& name, Effect effect, int milliseconds) {
  if (change_ || !loadScene(name)) return false;
  change_ = Change{name, effect, ticksFor(milliseconds)};
  Scene* leaving = current();
  if (leaving) leaving->deactivate();
  // Otherwise the change ends in a later tick, when no handler of the old scene is running.
  if (!leaving) finishChange();
  return true;
}

bool Director::renew() {
  Scene* scene = current();
  if (change_ || !scene) return false;
  scene->deactivate();
  // The extracted entry is freed at the end of this statement, so `loadScene` no longer finds the
  // name and asks the factory for a new scene.
  scenes_.extract(currentName_).mapped()->destroy();
  if (!loadScene(currentName_)) return false;
  current()->activate();
  return true;
}

void Director::removeScene(const std::string& name) {
  if (name == currentName_ || (change_ && name == change_->target)) return;
  if (const auto removed = scenes_.extract(name)) removed.mapped()->destroy();
}

Scene* Director::find(const std::string& name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : found->second.get();
}

void Director::tick() {
  // Read before the scene ticks: a change that one of its handlers starts must not advance, let
  // alone end, within the same tick.
  const bool wasChanging = changing();
  if (Scene* scene = current()) scene->tick();
  if (!wasChanging) return;
  find(change_->target)->tick();
  // With `ticks` at 3 the count goes 1, 2, 3 and the third tick ends the change.
  if (change_->effect == Effect::none || ++change_->ticksDone >= change_->ticks) finishChange();
}

void Director::draw(DrawList& list) const {
  const Scene* scene = current();
  if (!scene) return;
  if (!change_) return scene->view.draw(list, {});
  const float progress =
      static_cast<float>(change_->ticksDone) / static_cast<float>(change_->ticks);
  drawTransition(list, change_->effect, progress, scene->view, find(change_->target)->view);
}

void Director::finishChange() {
  previousName_ = std::exchange(currentName_, change_->target);
  // Cleared before `activate`, so that the entered scene may start another change at once.
  change_.reset();
  current()->activate();
}

}  // namespace engine
