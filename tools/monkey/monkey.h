#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tools/driver/driver.h"

namespace pellmire {

/// Plays at random with several fingers, the keys, the wheel and the application's events.
class Monkey {
 public:
  Monkey(Driver& game, std::uint32_t seed) : game_(game), random_(seed) {}

  /// A few inputs and one tick. Throws if the frame that follows has a place that is no number.
  void step();

 private:
  bool oneIn(int n) { return random_(n) == 1; }
  Vec2 anywhere();
  /// Mostly where something listens or a monster walks, since pure chance seldom gets far.
  Vec2 somewhere();

  void moveAFinger();
  void pressAKey();
  void checkFrame();

  Driver& game_;
  Random random_;
  std::array<std::optional<Vec2>, 4> fingers_;
  DrawList frame_;
};

}  // namespace pellmire
