#include "core/runner/frame.h"

#include <cmath>

#include "core/camera.h"
#include "core/objects/effects.h"
#include "core/objects/monster.h"
#include "core/runner/course_rules.h"
#include "core/runner/runner_rules.h"
#include "core/windows/hud.h"

namespace pellmire {
namespace {

void easeZoom(Level& level) {
  float& target = level.scene.targetSCALE;
  if (target == 0) return;
  Group& box = *level.levelBox;
  box.setScale(box.xScale + std::copysign(0.003f, target - box.xScale));
  if (std::abs(box.xScale - target) >= 0.0032f) return;
  box.setScale(target);
  target = 0;
}

/// The runner stands a little behind the screen's middle, so that more of the way ahead shows.
/// Only its facing counts: a runner swelling as it dies stays where it was on the screen.
void followRunner(Level& level) {
  const Node* runner = level.scene.target.get();
  if (!runner) return LevelBoxXY(level);
  centreCamera(level, runner->position() + Vec2{std::copysign(100.0f, runner->xScale), 0});
}

}  // namespace

void enterFrameRunner(Level& level) {
  updatePileCounter(level);
  updateEffects(level);
  if (!level.running()) return;
  if (level.scene.MONSTER) updateRunner(level, *level.scene.MONSTER);
  updateCourseObjects(level);
  easeZoom(level);
  followRunner(level);
}

}  // namespace pellmire
