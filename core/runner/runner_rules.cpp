/*
 * Takes the runner from the hatch through its course to its death. Buttons and contacts leave
 * their effects in its status, its health and PRESS, and each running tick reads them in a fixed
 * order. Death plays a 500 ms swelling, then a burst, and three seconds later the level is
 * replayed.
 */
#include "core/runner/runner_rules.h"

#include <algorithm>

#include "core/objects/course_objects.h"
#include "core/objects/furniture.h"
#include "core/objects/monster.h"
#include "core/objects/weapons.h"
#include "core/windows/pause_window.h"

namespace pellmire {
namespace {

/// Units a second that pushes may add to the run.
constexpr float pushedSpeedLimit = 100;
constexpr float glideDamping = 12;

void turnOver(Level& level, Monster& runner) {
  // The button has already turned yScale over, so this takes the runner 10 units off the surface
  // it stood on before its body is shaped anew.
  runner.y += std::copysign(10.0f, runner.yScale);
  shapeBody(level, runner);
  runner.status = Status::letit;
}

void run(const Level& level, Monster& runner) {
  // Running moves x directly, so the limit below touches only what pushes add: -250 sideways is
  // cut to -100, and the vertical speed is kept.
  runner.x += level.scene.MonsterSpeed * runner.facing();
  const Vec2 velocity = runner.body()->velocity();
  if (std::abs(velocity.x) > pushedSpeedLimit) {
    runner.body()->setVelocity({std::copysign(pushedSpeedLimit, velocity.x), velocity.y});
  }
}

void carryGear(Monster& runner) {
  if (runner.bubble) runner.bubble->moveTo(runner.position());
  runner.parachute->moveTo({runner.x, runner.y - 80 * runner.yScale});
}

void glideWhileHeld(Record& scene, Monster& runner) {
  if (runner.status == Status::stoit) scene.PRESS = 0;
  if (!scene.PARACHUTE) return;
  if (scene.PRESS > 0 && scene.PRESS < Record::gliding) {
    ++scene.PRESS;
    return;
  }
  const bool gliding = scene.PRESS > 0;
  runner.parachute->visible = gliding;
  runner.setPlaying(!gliding);
  runner.body()->setLinearDamping(gliding ? glideDamping : 0);
  // Folded back to half size, ready for `unfold` to grow it at the next opening.
  if (!gliding) runner.parachute->setScale(0.5f * runner.xScale, 0.5f * runner.yScale);
}

void burstAndRestart(Level& level, Monster& runner) {
  burst(level, runner.position());
  runner.bubble.remove();
  removeMonster(runner);
  level.schedule.after(3000, [&level] { replayLevel(level); });
}

void die(Level& level, Monster& runner) {
  level.UI->visible = false;
  level.sounds.play(Sound::sndDamage);
  // This status makes later ticks return early, so the death is started once.
  runner.status = Status::kill;
  runner.body()->setType(BodyType::fixed);
  runner.body()->setSensor(true);
  runner.pause();
  level.schedule.tween(runner,
                       {.time = 500,
                        .xScale = 2.3f * runner.xScale,
                        .yScale = runner.yScale + runner.gravityScale(),
                        .onComplete = [&level, &runner] { burstAndRestart(level, runner); }});
}

}  // namespace

void releaseRunner(Level& level) {
  const Hatch& hatch = *level.Vihod;
  Monster& runner = newMONSTER(level, level.scene.MONSTER_TYPE(),
                               {.x = hatch.x, .y = hatch.y - 30, .group = level.MonsterGroup});
  launchFromHatch(level, runner, {30, 150});
  runner.parachute = newParachuteRunner(level, runner.position() - Vec2{0, 80});
  // Set last, since the tick and the buttons take a runner found here to have its parachute.
  level.scene.MONSTER = runner;
  level.scene.target = runner;
}

void updateRunner(Level& level, Monster& runner) {
  runner.loopWalk(shortWalkFrames);
  if (runner.status == Status::kill) return;
  if (runner.status == Status::gravity) return turnOver(level, runner);
  keepInLevel(level, runner);
  run(level, runner);
  carryGear(runner);
  runner.pose();
  glideWhileHeld(level.scene, runner);
  // The run may have carried it over the edge since the first check.
  keepInLevel(level, runner);
  if (runner.health <= 0) die(level, runner);
}

void holdOutPunch(Monster& runner) {
  Node& punch = *runner.Punch;
  // Half the punch's width ahead: with a width of 80 and an xScale of -1, 40 units to the left.
  punch.moveTo({runner.x + punch.size.width / 2 * runner.xScale, runner.y});
  punch.setScale(runner.xScale, runner.yScale);
}

}  // namespace pellmire
