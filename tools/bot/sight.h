#pragma once

#include <deque>
#include <vector>

#include "core/objects/monster.h"

namespace pellmire {

/// A monster as the screen showed it.
struct Sighting {
  const Monster* who;  ///< Tells one monster from another; never read through.
  const MonsterKind* kind;
  Vec2 position;
  Vec2 velocity;  ///< Units a tick.
  Size size;
  float facing;
  float speed;
  float gravityScale;
  float health;  ///< As its bar shows it; none once a bubble has it.
  bool frozen;
};

/// What the screen showed after one tick.
struct Sight {
  int tick = 0;
  bool running = false;
  std::vector<Sighting> monsters;
  int money = 0;
  int coolDown = 0;
  Weapon weapon = Weapon::wm;
  Transform levelToScreen;
  std::vector<Rect> buttons;  ///< On the screen, where a touch would go to a button or a bubble.
  std::vector<Rect> bridges;  ///< In the level, what of each built bridge carries a monster.

  const Sighting* find(const Monster* who) const;
  /// Whether a touch this near the point could go to a button.
  bool covered(Vec2 screenPoint, float margin = 0) const;
};

/// Keeps what the screen showed, and hands it on as late as a person would take it in.
class Eyes {
 public:
  Eyes(const Level& level, int lag);

  /// Takes in the tick that has just passed.
  void look();
  /// What the bot knows of the level now.
  const Sight& seen() const { return sights_.front(); }
  /// The tick that has just passed.
  int now() const { return tick_; }

 private:
  Sight sightOf() const;

  const Level& level_;
  int lag_;
  int tick_ = 0;
  std::deque<Sight> sights_;
};

}  // namespace pellmire
