/*
 * Walks the objects of the course each running tick and gives each the step that its name calls
 * for. The contacts only mark balls and birds with KILL, and their removal happens here. Hidden
 * presents and thorn balls wait for the runner to come near, with `visible` doubling as the mark
 * that they have been set off.
 */
#include "core/runner/course_rules.h"

#include "core/objects/course_objects.h"
#include "core/objects/effects.h"
#include "core/objects/monster.h"
#include "core/objects/weapons.h"
#include "core/runner/runner_rules.h"

namespace pellmire {
namespace {

bool runnerWithin(const Level& level, const Node& object, float reach) {
  const Monster* runner = level.scene.MONSTER.get();
  // False while there is no runner, as before the hatch has opened.
  return runner && distance(runner->position(), object.position()) < reach;
}

void wobble(Pile& pile) {
  pile.rotation += pile.sway;
  // Points the sway back by the sign of the tilt rather than flipping it, so a pile still past 20
  // degrees a tick later doesn't turn outward again.
  if (std::abs(pile.rotation) > 20) pile.sway = -std::copysign(pile.sway, pile.rotation);
}

void releaseWhenOpen(Level& level, Sprite& hatch) {
  if (!hatch.playing() || !hatch.onLastFrame()) return;
  // A paused hatch fails the test above, which keeps the release to one runner.
  hatch.pause();
  releaseRunner(level);
}

void unfold(const Level& level, Node& parachute) {
  if (!parachute.visible || std::abs(parachute.xScale) >= 1) return;
  const Monster& runner = *level.scene.MONSTER;
  // A parachute starts at half size, so it takes about five ticks to fill.
  parachute.setScale(parachute.xScale + 0.1f * runner.xScale,
                     parachute.yScale + 0.1f * runner.yScale);
}

/// It reloads, plays its strip once, and fires when that comes round to the first frame.
void updateCannon(Level& level, Cannon& cannon) {
  if (!cannon.playing()) {
    if (--cannon.time > 0) return;
    // Starting on frame 2 keeps the test for frame 1 from firing the ball before the strip has
    // come round.
    cannon.setFrame(2);
    cannon.play();
  } else if (cannon.frame() == 1) {
    cannon.pause();
    cannon.time = Cannon::reloadTicks;
    newWM(level, {.x = cannon.x + 20 * cannon.xScale,
                  .y = cannon.y,
                  .xScale = 0.4f * cannon.xScale,
                  .yScale = 0.4f,
                  .group = level.ObjectsGroup})
        .toBack();
  }
}

void updateCannonball(const Level& level, Missile& ball) {
  // A ball fired at a scale of 0.4 turns 20 degrees and flies 20 units a tick, to the side its
  // cannon faces.
  ball.rotation += 50 * ball.xScale;
  ball.x += 50 * ball.xScale;
  if (ball.KILL || !level.bounds().contains(ball.position())) ball.removeSelf();
}

/// A hidden present pops up as the runner nears it, and then drops.
void updatePresent(Level& level, Node& present) {
  if (present.visible) return;
  // Kept tiny while hidden, so that the tween grows it from almost nothing.
  present.setScale(0.01f);
  if (!runnerWithin(level, present, 500)) return;
  present.visible = true;
  level.sounds.play(Sound::sndShowVihod);
  const auto drop = [&level, &present] {
    present.body()->setType(BodyType::dynamic);
    level.schedule.tween(present, {.time = 300, .scale = 1.3f});
  };
  level.schedule.tween(present, {.time = 300, .scale = 1.5f, .onComplete = drop});
}

void updateThornBall(const Level& level, Node& ball) {
  if (ball.visible || !runnerWithin(level, ball, 1000)) return;
  ball.visible = true;
  ball.body()->applyForce({-13 * ball.xScale, 0});
}

void updatePunch(Level& level, Sprite& punch) {
  // Moved first, so that the body it gets from frame 2 on starts beside the runner's present
  // place.
  holdOutPunch(*level.scene.MONSTER);
  if (punch.onLastFrame()) return punch.removeSelf();
  if (punch.frame() >= 2 && !punch.body()) {
    level.physics.addBody(punch,
                          {.type = BodyType::dynamic, .shape = box(punch.area()), .sensor = true});
  }
}

void updateBird(Level& level, Bird& bird) {
  if (--bird.time <= 0) {
    bird.play();
    bird.time = 50;
  }
  if (bird.onLastFrame()) {
    bird.setFrame(1);
    bird.pause();
  }
  if (!bird.KILL) return;
  burst(level, bird.position());
  bird.removeSelf();
}

void updatePlank(Sprite& plank) {
  if (plank.onLastFrame()) plank.removeSelf();
}

}  // namespace

void updateCourseObjects(Level& level) {
  // Steps may remove the visited object or add a cannonball to this same group, so the walk has to
  // bear both.
  level.ObjectsGroup->forEach([&](Node& object) {
    switch (nameOf(object)) {
      case Name::kakashkaRunner: return wobble(object.as<Pile>());
      case Name::vihod: return releaseWhenOpen(level, object.as<Sprite>());
      case Name::parachute: return unfold(level, object);
      case Name::cannon: return updateCannon(level, object.as<Cannon>());
      case Name::wm: return updateCannonball(level, object.as<Missile>());
      case Name::present: return updatePresent(level, object);
      case Name::koluchka: return updateThornBall(level, object);
      case Name::punch: return updatePunch(level, object.as<Sprite>());
      case Name::BadBird: return updateBird(level, object.as<Bird>());
      case Name::crush: return updatePlank(object.as<Sprite>());
      default: return;
    }
  });
}

}  // namespace pellmire
