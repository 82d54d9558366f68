/*
 * Turns the touches of the runner, cannonballs and birds into their effects, chosen by the name of
 * the object touched, and ignores them unless the level is running. Most effects only set state
 * here: a health of zero or less makes the runner's next tick start its death, and KILL makes the
 * object's own tick remove it.
 */
#include "core/runner/contacts.h"

#include "core/objects/course_objects.h"
#include "core/objects/furniture.h"
#include "core/objects/monster.h"
#include "core/objects/weapons.h"
#include "core/windows/end_window.h"

namespace pellmire {
namespace {

void finish(Level& level, Monster& runner, Camp& camp) {
  runner.exit = true;
  runner.visible = false;
  // Hidden unchecked because the runner gets its parachute on release; the shield and the punch
  // may be absent.
  runner.parachute->visible = false;
  if (runner.bubble) runner.bubble->visible = false;
  if (runner.Punch) runner.Punch->visible = false;
  pulse(level, camp);
  fadeToEnd(level, LevelEndRunner);
}

/// A pile counts when it has flown to the counter.
void pickUp(Level& level, Pile& pile) {
  // Further touches during the 300 ms flight must not count the pile again.
  if (pile.fly) return;
  pile.fly = true;
  level.sounds.play(Sound::sndFart1);
  newStars(level, pile.position());
  const Vec2 counter = level.toLevel({WIDTH / 2, level.screen.TOP}) + Vec2{100, 100};
  const auto count = [&level, &pile] {
    ++level.scene.countKAKA;
    pile.removeSelf();
  };
  // The fade to the end lasts 800 ms, longer than this flight, so a pile taken just before the
  // exit still counts.
  level.schedule.tween(pile, {.time = 300,
                              .x = counter.x,
                              .y = counter.y,
                              .rotation = level.RANDOM(360),
                              .onComplete = count});
}

void takeCoin(Level& level, Node& coin) {
  level.sounds.play(Sound::sndTakeMedal);
  ++level.scene.countMEDAL;
  newStars(level, coin.position());
  coin.removeSelf();
}

void setOffPresent(Level& level, Monster& runner, Node& present) {
  newExplode(level, present.position(), Name::explode);
  throwFromBlast(runner, present.position(), {2000, 3000}, runner.kind.massRunner);
  present.removeSelf();
  runner.health = -20;
}

void stepOnPlank(Level& level, Monster& runner, Sprite& plank) {
  // Only a plank on its first frame gives footing; one already breaking doesn't, and isn't started
  // again.
  if (plank.frame() != 1) return;
  runner.become(Status::stoit);
  plank.play();
  level.sounds.play(Sound::sndCrush);
}

void speedUp(Level& level) {
  // The gains multiply: from 8 units a tick, two of these give 10.4 and then 13.52.
  level.scene.MonsterSpeed *= 1.3f;
  level.sounds.play(Sound::sndFaster);
}

}  // namespace

void MONSTERCollisionRunner(Level& level, Monster& runner, Node& other) {
  if (!level.running()) return;
  switch (nameOf(other)) {
    case Name::left: runner.face(-1); break;
    case Name::right: runner.face(1); break;
    case Name::SensorLetit: runner.become(Status::letit); break;
    case Name::SensorScale:
      level.scene.targetSCALE = static_cast<float>(other.as<ZoomSensor>().SCALE);
      break;
    case Name::platform:
    case Name::cannon:
    case Name::ground: runner.become(Status::stoit); break;
    case Name::exit: finish(level, runner, other.as<Camp>()); break;
    case Name::kakashkaRunner: pickUp(level, other.as<Pile>()); break;
    case Name::coin: takeCoin(level, other); break;
    case Name::present: setOffPresent(level, runner, other); break;
    case Name::piki:
    case Name::koluchka: runner.health = -20; break;
    case Name::crush: stepOnPlank(level, runner, other.as<Sprite>()); break;
    case Name::Faster: speedUp(level); break;
    default: break;
  }
}

void OTHERCollisionRunner(Level& level, Missile& cannonball, Node& other) {
  const bool terrain = other.name == Name::platform || other.name == Name::ground;
  const bool runner = other.name == Name::monster;
  const bool shield = other.name == Name::bubble && other.visible;
  if (!level.running() || !(terrain || runner || shield)) return;

  newWeaponBoom(level, cannonball);
  cannonball.KILL = true;
  if (!terrain) level.sounds.play(Sound::sndWMboom);
  // A runner with a shield is spared even when the ball touches the runner and not the bubble.
  if (runner && !other.as<Monster>().bubble) other.as<Monster>().health = -20;
}

void OTHERCollisionRunner(Level& level, Bird& bird, Node& other) {
  if (!level.running()) return;
  if (other.name == Name::monster) {
    // The shield plays no part here, as it does against a cannonball.
    other.as<Monster>().health = -50;
    bird.xScale = other.x > bird.x ? 1 : -1;
    level.schedule.tween(bird, {.time = 100, .x = other.x});
  } else if (other.name == Name::punch && other.visible) {
    bird.KILL = true;
  }
}

}  // namespace pellmire
