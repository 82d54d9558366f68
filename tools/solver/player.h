#pragma once

#include <cstdint>

#include "tools/solver/attempt.h"
#include "tools/solver/dice.h"

namespace pellmire::solver {

/// Takes over from a plan where the attempt stands and writes the rest of it while it is played: a
/// jump, glide or flip or two at random, and a shield or a punch whenever it sees cause.
class Player {
 public:
  Player(const Attempt& attempt, Plan& plan, std::uint32_t seed);

  /// To be called before each tick.
  void act();
  bool hasMadeItsMoves() const { return movesLeft_ == 0 && tick() >= nextMove_; }

 private:
  int tick() const { return attempt_.now().tick; }
  bool canGlide() const { return attempt_.level().scene.PARACHUTE; }
  const Monster* runner() const { return attempt_.level().scene.MONSTER.get(); }

  Press* lastPress(Control control);
  bool rested(Control control);
  void press(Control control, int ticks);
  int glideTicks();
  void move();

  /// Whether such an object is in the area, which is given for a runner at (0, 0) facing right.
  bool sees(bool (*wanted)(const Node&), const Rect& area) const;
  void shieldOnSight();
  void punchOnSight();

  const Attempt& attempt_;
  Plan& plan_;
  Dice dice_;
  int movesLeft_ = dice_.chance(60) ? 1 : 2;
  int nextMove_ = tick() + dice_.between(0, 8);
  bool opensParachute_ = dice_.chance(70);
  Size punchZone_{static_cast<float>(dice_.between(180, 290)),
                  static_cast<float>(dice_.between(160, 440))};
};

}  // namespace pellmire::solver
