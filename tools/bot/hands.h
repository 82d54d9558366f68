#pragma once

#include <functional>

#include "tools/driver/driver.h"

namespace pellmire {

/// The bot's fingers. Each gesture takes the time that a quick player needs for it.
class Hands {
 public:
  /// `afterTick` runs after every tick that passes.
  Hands(Driver& driver, std::function<void()> afterTick);

  void wait(int ticks = 1);

  /// Pinches until the level is as small as it goes.
  void zoomOut();
  /// Drags a point of the level towards the middle of the screen.
  void panTo(Vec2 point);
  /// Taps the weapon's button.
  void choose(Weapon weapon);

  /// Whether a point of the level is on the screen, and under no button and no bubble.
  bool canTap(Vec2 point) const;
  void tap(Vec2 point);

 private:
  Vec2 onScreen(Vec2 point) const;
  bool covered(Vec2 screenPoint) const;

  Driver& driver_;
  const Level& level_;
  std::function<void()> afterTick_;
};

}  // namespace pellmire
