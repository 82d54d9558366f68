#pragma once

#include "core/objects/kinds.h"
#include "core/objects/options.h"

namespace pellmire {

struct Bubble;

/// Airborne, standing, turning its gravity over, dying.
enum class Status { letit, stoit, gravity, kill };

std::string_view toText(Status status);

/// A summoner's walk in a defence level; the frames after these are its summoning.
constexpr int walkFrames = 12;
/// On the menu and in a course a summoner turns back to its first frame a frame earlier.
constexpr int shortWalkFrames = walkFrames - 1;

/// Walking, just caught by a bubble, carried by it.
enum class Physic { walking, caught, carried };

/// The frame loop walks a monster by moving it; its body carries only gravity and pushes.
struct Monster : Sprite {
  Monster(const MonsterKind& ofKind, Daytime look);

  const MonsterKind& kind;
  float health;
  float speed;
  float mass;  ///< Multiplies the forces of `push`.
  Status status = Status::stoit;
  bool exit = false;  ///< It has entered the camp or risen, so its going pays nothing.

  int count = 0;                ///< Ticks towards a summons, or a grave's rising.
  Kind deadman = Kind::skelet;  ///< What a grave raises.

  Handle<> influenceInstr;  ///< The ice block, while it is frozen.
  int actionTime = 0;       ///< Ticks until it thaws.

  Physic physic = Physic::walking;
  Handle<Bubble> bubble;  ///< The one that carries it; in a course, its shield.

  Handle<> PolosaFon, PolosaLife;  ///< Its health bar.
  Handle<> parachute, Punch;       ///< The runner's.

  bool is(Kind other) const { return kind.kind == other; }
  bool frozen() const { return static_cast<bool>(influenceInstr); }
  /// Neither falling nor pushed; walking does not count.
  bool nearlyStill() const;
  float gravityScale() const { return body()->gravityScale(); }

  /// 1 to the right, -1 to the left.
  float facing() const;
  void face(float way);
  void push(Vec2 force) { body()->applyForce(force * mass); }

  /// Marks it standing or airborne, unless that would lose a gravity flip or a death.
  void become(Status next);
  /// Upright in its own gravity, and stretched in the air.
  void pose();
  /// Keeps a summoner on the first `frames` frames of its strip.
  void loopWalk(int frames);
};

/// Reads `x`, `y`, `xScale`, `yScale` and `group`.
Monster& newMONSTER(Level& level, Kind which, const Options& options);

/// Gives the monster a new body, upside down if its picture is.
void shapeBody(Level& level, Monster& monster);

/// Removes the monster with everything that follows it about.
void removeMonster(Monster& monster);

/// Kills a monster that has left the level rectangle.
void keepInLevel(const Level& level, Monster& monster);

/// Throws the monster away from a blast, the harder the nearer, but within `limit` on each axis.
void throwFromBlast(Monster& monster, Vec2 blast, Vec2 limit, float mass);

}  // namespace pellmire
