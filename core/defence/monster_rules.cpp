/*
 * Moves each monster and grave on by one tick: its body and ice first, then its walk or ride, its
 * kind's own rule, and death last. Marks left by contacts are used up here, such as a gravity
 * flip, a catch by a bubble or health at zero. Summoned, risen and left-behind monsters join the
 * same MonsterGroup, so the level is not cleared while they remain.
 */
#include "core/defence/monster_rules.h"

#include <algorithm>
#include <array>

#include "core/objects/effects.h"
#include "core/objects/monster.h"
#include "core/objects/weapons.h"

namespace pellmire {
namespace {

/// A monster that another summons, raises or leaves behind.
Monster& bringForth(Level& level, const Monster& maker, Kind kind) {
  return newMONSTER(level, kind, {.x = maker.x, .y = maker.y - 20, .group = level.MonsterGroup});
}

/// Only the upward part of the throw follows the monster's `mass`.
void hurl(Monster& monster, float sideways, float upwards = 100) {
  monster.status = Status::letit;
  monster.body()->applyForce({sideways, -upwards * monster.mass});
}

// The flip's second half: the contact turned the scale and the gravity, and the body gets its new
// shape here. Resetting the status makes that happen once.
void finishGravityFlip(Level& level, Monster& monster) {
  if (monster.status != Status::gravity) return;
  shapeBody(level, monster);
  monster.status = Status::stoit;
}

void updateIce(Level& level, Monster& monster) {
  if (!monster.frozen()) return;
  monster.influenceInstr->moveTo(monster.position() - Vec2{0, 10});
  // Set anew each tick, so a speed-up met while frozen has no lasting effect.
  monster.speed = 0.01f;
  monster.pause();
  // The test reads the count before lowering it: from 200, it holds for 200 ticks and thaws at the
  // next.
  if (monster.actionTime-- > 0) return;

  if (!level.night()) monster.tint = white;
  monster.speed = monster.kind.maxSpeed;
  monster.influenceInstr.remove();
  monster.play();
}

// A carried monster is a fixed sensor, so gravity and collisions do not move it and walkOrRide
// alone sets its height. Being let go undoes all four settings.
void setCarried(Monster& monster, bool carried) {
  monster.physic = carried ? Physic::carried : Physic::walking;
  monster.body()->setType(carried ? BodyType::fixed : BodyType::dynamic);
  monster.body()->setSensor(carried);
  monster.setPlaying(!carried);
}

// `caught` lasts until this runs, then becomes `carried`. A carried monster waits for the bubble
// to reach full size and rises 10 a tick, in step with updateBubble. When the bubble is gone it
// walks again; that test must come before the bubble is read.
void walkOrRide(Monster& monster) {
  if (monster.physic == Physic::walking) {
    monster.x += monster.speed * monster.facing();
  } else if (monster.physic == Physic::caught) {
    setCarried(monster, true);
  } else if (!monster.bubble) {
    setCarried(monster, false);
  } else if (monster.bubble->fullSize()) {
    monster.y -= 10;
  }
}

/// Walks for `interval` ticks, then plays the summoning; true at the moment that is done.
bool summons(Level& level, Monster& summoner, int interval) {
  // Ice holds the count where it is, so the wait goes on after the thaw.
  if (summoner.frozen()) return false;
  if (summoner.count < interval) {
    ++summoner.count;
    summoner.loopWalk(walkFrames);
    return false;
  }
  if (!summoner.onLastFrame()) return false;
  summoner.count = 0;
  newSpawn(level, summoner.position() + Vec2{40 * summoner.facing(), 50});
  return true;
}

void updateDemon(Level& level, Monster& demon) {
  constexpr std::array servants{Kind::bigfoot, Kind::jack, Kind::knight, Kind::dragon, Kind::golem};
  if (!summons(level, demon, 400)) return;
  // The random number is taken as 1 to 5; less 1 it is an index from 0 to 4.
  const Kind servant = servants[static_cast<std::size_t>(level.app.RANDOM(servants.size()) - 1)];
  hurl(bringForth(level, demon, servant), 1000 * demon.facing());
}

void updateAnubis(Level& level, Monster& anubis) {
  if (!summons(level, anubis, 200)) return;
  for (const float way : {anubis.facing(), -anubis.facing()}) {
    hurl(bringForth(level, anubis, Kind::mummy), 1000 * way);
  }
}

void updateGrave(Level& level, Monster& grave) {
  grave.toFront();
  // The grave waits 200 ticks and opens at the next one.
  if (grave.count++ < 200) return;
  Monster& risen = bringForth(level, grave, grave.deadman);
  risen.face(grave.facing());
  hurl(risen, 0, 180);
  // Zero health removes the grave later in this same updateMonster call, and `exit` spares it pay
  // and remains.
  grave.health = 0;
  grave.exit = true;
}

void updateMummy(Monster& mummy) {
  // Heals 1 point in 50 ticks, up to the kind's maximum.
  mummy.health = std::min(mummy.health + 0.02f, mummy.kind.MAXhealth);
}

void followKindsRule(Level& level, Monster& monster) {
  switch (monster.kind.kind) {
    case Kind::demon: return updateDemon(level, monster);
    case Kind::anubis: return updateAnubis(level, monster);
    case Kind::rip: return updateGrave(level, monster);
    case Kind::mummy: return updateMummy(monster);
    default: return;
  }
}

void leaveRemains(Level& level, const Monster& dead) {
  switch (dead.kind.kind) {
    case Kind::skelet:
    // The grave remembers which kind died, so that updateGrave can raise it again.
    case Kind::zombie: bringForth(level, dead, Kind::rip).deadman = dead.kind.kind; break;
    case Kind::jack: bringForth(level, dead, Kind::pumpkin); break;
    case Kind::golem:
      // Three pieces: one thrown ahead, one straight up and one behind.
      for (const float way : {dead.facing(), 0.0f, -dead.facing()}) {
        hurl(bringForth(level, dead, Kind::ugol), 500 * way);
      }
      break;
    default: break;
  }
}

void die(Level& level, Monster& monster) {
  if (!monster.exit) {
    level.scene.GAVNO += monster.kind.pay;
    burst(level, monster.position());
    showPay(level, monster.position(), monster.kind.pay);
    leaveRemains(level, monster);
  }
  if (monster.kind.kills) ++level.scene.counters[*monster.kind.kills];
  removeMonster(monster);
}

void updateMonster(Level& level, Monster& monster) {
  finishGravityFlip(level, monster);
  keepInLevel(level, monster);
  updateIce(level, monster);
  walkOrRide(monster);
  monster.pose();
  followKindsRule(level, monster);
  updateHealthBar(monster);
  // Stays last, since die removes the monster and nothing may use it afterwards.
  if (monster.health <= 0) die(level, monster);
}

}  // namespace

void updateMonsters(Level& level) {
  level.MonsterGroup->forEach([&](Node& object) {
    if (object.name == Name::monster) updateMonster(level, object.as<Monster>());
  });
}

}  // namespace pellmire
