/*
 * Turns the start of a contact into its effect on a monster, a hatch or a bridge. MONSTERCollision
 * picks a handler by the other object's name, and the handler changes the monster, the object it
 * met, or both. Several effects are just marks that a later tick acts on: health at or below zero,
 * `KILL`, `BOOM`, `Status::gravity` and `Physic::caught`. The hatch and bridge overloads do not
 * ask whether play is running; they go by their own object's state.
 */
#include "core/defence/contacts.h"

#include "core/objects/furniture.h"
#include "core/objects/monster.h"
#include "core/objects/weapons.h"
#include "core/windows/tutorial.h"

namespace pellmire {
namespace {

/// Makes a monster at rest jump if it stands before the arrow, and sends it on if it is past it.
void meetJumpArrow(Monster& monster, const Node& arrow, float way) {
  if (monster.frozen()) return;
  if (monster.nearlyStill()) {
    // With `way` 1 and the arrow at x 300, a monster at 280 gives 20 and jumps right; one at 310
    // gives -10 and is just turned left.
    const bool before = (arrow.x - monster.x) * way > 0;
    // Up is negative y, so a gravity scale of -1 turns the push downwards and an upside-down
    // monster leaps off its ceiling.
    if (before) monster.push({50 * way, -250 * monster.gravityScale()});
    monster.face(before ? way : -way);
  }
  monster.become(Status::letit);
}

/// Launches a monster that is at rest; one still in flight only counts as airborne.
void meetBoxer(Level& level, Monster& monster, Boxer& boxer) {
  if (monster.frozen()) return;
  if (monster.nearlyStill()) monster.push({100 * boxer.facing(), -320 * monster.gravityScale()});
  monster.become(Status::letit);
  // The turn, the animation and the sound come for a monster in flight too; the push alone needs
  // it to be at rest.
  monster.face(boxer.facing());
  boxer.play();
  level.sounds.play(Sound::sndBoxer);
}

// Sends monsters alternately left and right: each meeting that turns one also flips `SCALE`. A
// frozen or moving monster does not use up a turn.
void meetSign(Monster& monster, Sign& sign) {
  if (monster.frozen() || !monster.nearlyStill()) return;
  monster.face(sign.SCALE);
  sign.SCALE = -sign.SCALE;
}

// `exit` keeps a second contact from costing another life. The negative health makes updateMonster
// call die, which gives no pay and leaves no remains when `exit` is set.
void enterCamp(Level& level, Monster& monster, Camp& camp) {
  if (monster.exit) return;
  monster.exit = true;
  monster.health = -10;
  --level.scene.lifeEXIT;
  pulse(level, camp);
}

void meetBlast(Monster& monster, const Node& blast) {
  throwFromBlast(monster, blast.position(), {2000, 3000}, monster.mass);
  monster.health -= 5;
}

void meetIceBlast(Level& level, Monster& monster, const Node& blast) {
  throwFromBlast(monster, blast.position() + Vec2{0, 60}, {1500, 2500}, monster.mass);
  monster.health -= 3;
  // The throw and the damage above reach every kind; a monster already frozen keeps its ice and
  // its remaining time.
  if (!monster.kind.freezes || monster.frozen()) return;
  monster.actionTime = level.scene.WORLD == 1 ? 400 : 200;
  monster.influenceInstr = newIce(level, monster);
  // updateIce takes the tint off under the same night test, so the two must change together.
  if (!level.night()) monster.tint = {50, 50, 255};
}

void meetBubble(Monster& monster, Bubble& bubble) {
  if (monster.frozen()) return;
  if (monster.kind.inBubble == InBubble::bursts) {
    bubble.setScale(1);
    // updateBubble raises `KILL` from here tick by tick until it counts as popping.
    bubble.KILL = Bubble::swelling;
  } else if (monster.kind.inBubble == InBubble::caught) {
    // Just a request: walkOrRide changes the body at its next tick.
    monster.physic = Physic::caught;
    monster.bubble = bubble;
  }
}

void meetMissile(Monster& monster, Node& missile, float damage) {
  monster.health -= damage;
  missile.removeSelf();
}

/// A changer turns over only the monsters that stand the way it does.
void meetGravityChanger(Monster& monster, const Node& changer) {
  // A changer with yScale 1 turns a monster from 1 to -1; at the next meeting the product is
  // negative, so it is not turned back.
  if (monster.is(Kind::rip) || monster.yScale * changer.yScale < 0) return;
  monster.yScale = -std::copysign(1.0f, changer.yScale);
  monster.body()->setGravityScale(monster.yScale);
  // Makes finishGravityFlip shape the body anew for the turned monster.
  monster.status = Status::gravity;
}

// Set from `maxSpeed`, not from the current speed, so repeated meetings do not add up. Ice cancels
// it, since thawing restores plain `maxSpeed`.
void meetSpeedUp(Monster& monster) {
  if (!monster.is(Kind::rip)) monster.speed = monster.kind.maxSpeed * 1.4f;
}

}  // namespace

void MONSTERCollision(Level& level, Monster& monster, Node& other) {
  if (!level.running()) return;
  switch (nameOf(other)) {
    case Name::left: return monster.face(-1);
    case Name::right: return monster.face(1);
    case Name::leftUp: return meetJumpArrow(monster, other, -1);
    case Name::rightUp: return meetJumpArrow(monster, other, 1);
    case Name::leftUpBoxer:
    case Name::rightUpBoxer: return meetBoxer(level, monster, other.as<Boxer>());
    case Name::ucaz: return meetSign(monster, other.as<Sign>());
    case Name::platform:
    case Name::bridge:
    case Name::ground: return monster.become(Status::stoit);
    case Name::exit: return enterCamp(level, monster, other.as<Camp>());
    case Name::explode: return meetBlast(monster, other);
    case Name::ICEexplode: return meetIceBlast(level, monster, other);
    case Name::snowmanShape: other.as<SnowmanSensor>().BOOM = true; return;
    case Name::bubble: return meetBubble(monster, other.as<Bubble>());
    case Name::wm: return meetMissile(monster, other, 2);
    case Name::anvil: return meetMissile(monster, other, 20);
    case Name::GravityChanger: return meetGravityChanger(monster, other);
    case Name::Faster: return meetSpeedUp(monster);
    default: return;
  }
}

void OtherCollision(Level& level, Hatch& hatch, const Node& other) {
  const bool terrain = other.name == Name::platform || other.name == Name::ground;
  // Relies on the order of `Stop`: a hatch that has landed or opened ignores further terrain.
  if (!terrain || hatch.stop >= Hatch::Stop::landed) return;
  hatch.stop = Hatch::Stop::landed;
  if (hatch.parachute) hatch.parachute->KILL = true;
  if (&hatch == level.Vihod.get()) showLandingWindow(level);
}

void OtherCollision(Level& level, Bridge& bridge, const Node& other) {
  const bool blast = other.name == Name::explode || other.name == Name::ICEexplode;
  if (!blast || !bridge.built()) return;
  // shatterIfBroken sees this mark at a later tick and throws the pieces.
  bridge.KILL = true;
  putUpForSale(level, bridge);
  for (int i = 0; i < Bridge::pieces; ++i) newKapec(level, bridge.piece(i));
}

}  // namespace pellmire
