/*
 * Builds monsters and carries out the small changes that the rules ask of them. `newMONSTER` looks
 * up the kind, places and scales the sprite, then has `shapeBody` give it a body; on a level it
 * also gets contact rules, and in defence a health bar. Afterwards `pose`, `nearlyStill` and
 * `throwFromBlast` work through that body, so they need it in place.
 */
#include "core/objects/monster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/defence/contacts.h"
#include "core/objects/effects.h"
#include "core/runner/contacts.h"

namespace pellmire {
namespace {

/// A triangle on its base; `up` is -1 for one that hangs from it.
Polygon MONSTERShape(const MonsterKind& kind, float up) {
  const Size frame = kind.set.day.frameSize;
  const Vec2 foot = Vec2{frame.width, frame.height} / 2 - kind.inset;
  return {{0, -frame.height / 2 * up}, {foot.x, foot.y * up}, {-foot.x, foot.y * up}};
}

/// The kinds without a night strip that do not glow.
Color nightTintOf(Kind kind) {
  if (kind == Kind::pumpkin) return nightTint::light;
  return kind == Kind::rip ? nightTint::usual : nightTint::none;
}

float blastForce(float strength, float distance, float limit) {
  // Weakens with distance and keeps its sign: 150000 at -300 gives -500, cut to `-limit` if the
  // limit is smaller. At distance 0 there is no direction and nothing to divide by, so the full
  // positive limit is used.
  return distance == 0 ? limit : std::clamp(strength / distance, -limit, limit);
}

}  // namespace

std::string_view toText(Status status) {
  constexpr std::array texts{"letit", "stoit", "gravity", "kill"};
  return texts[static_cast<std::size_t>(status)];
}

Monster::Monster(const MonsterKind& ofKind, Daytime look)
    : Sprite(ofKind.set[look]),
      kind(ofKind),
      health(kind.MAXhealth),
      speed(kind.maxSpeed),
      mass(kind.mass) {}

bool Monster::nearlyStill() const {
  const Vec2 velocity = body()->velocity();
  return std::abs(velocity.x) < 20 && std::abs(velocity.y) < 20;
}

float Monster::facing() const { return std::copysign(1.0f, xScale); }

void Monster::face(float way) { xScale = std::copysign(xScale, way); }

void Monster::become(Status next) {
  if (status == Status::letit || status == Status::stoit) status = next;
}

void Monster::pose() {
  // Sets `yScale` afresh from the gravity scale: with gravity at -1, an airborne monster gets -1.1
  // and is drawn upside down.
  yScale = (status == Status::letit ? 1.1f : 1) * gravityScale();
  rotation = 0;
}

void Monster::loopWalk(int frames) {
  // A 12-frame strip is left to run. With 16 frames and `frames` at 12, frame 13 jumps back to 1.
  if (kind.set.day.frames > walkFrames && frame() > frames) setFrame(1);
}

Monster& newMONSTER(Level& level, Kind which, const Options& options) {
  const MonsterKind& kind = monsterKind(which);
  auto& monster = newObject<Monster>(level, *options.group, {Name::monster, kind.name},
                                     nightTintOf(kind.kind), kind, level.scene.typeLevel);
  monster.moveTo(options.position());
  monster.setScale(options.xScale, options.yScale);
  monster.play();
  // Must follow `setScale`, because the sign of `yScale` decides which way the body and its
  // gravity point.
  shapeBody(level, monster);
  if (level.scene.name != Builder::level) return monster;

  if (level.defence()) newHealthBar(level, monster);
  const auto rules = level.defence() ? MONSTERCollision : MONSTERCollisionRunner;
  monster.onContact = [&level, &monster, rules](Node& other) { rules(level, monster, other); };
  return monster;
}

void shapeBody(Level& level, Monster& monster) {
  const float up = std::copysign(1.0f, monster.yScale);
  BodyOptions body{.type = BodyType::dynamic,
                   .shape = MONSTERShape(monster.kind, up),
                   .density = 10,
                   .filter = CollisionFilter,
                   .angularDamping = 5,
                   .gravityScale = up};
  if (monster.is(Kind::rip)) body.shape = Circle{45};
  level.physics.addBody(monster, body);
}

void removeMonster(Monster& monster) {
  // The handles are members of the monster, so they are used before `removeSelf`; a caller must
  // not touch the monster afterwards.
  for (const Handle<>& follower : {monster.influenceInstr, monster.PolosaFon, monster.PolosaLife,
                                   monster.parachute, monster.Punch}) {
    follower.remove();
  }
  monster.removeSelf();
}

void keepInLevel(const Level& level, Monster& monster) {
  if (!level.bounds().contains(monster.position())) monster.health = -20;
}

void throwFromBlast(Monster& monster, Vec2 blast, Vec2 limit, float mass) {
  const Vec2 away = monster.position() - blast;
  // The y limit applies before the division by 15: 90000 at 100 is 900, cut to 600 by a limit of
  // 600, then 40 times `mass`. On x the mass plays no part.
  monster.body()->applyForce(
      {blastForce(150000, away.x, limit.x), blastForce(90000, away.y, limit.y) / 15 * mass});
}

}  // namespace pellmire
