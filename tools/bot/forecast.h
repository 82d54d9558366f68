#pragma once

#include <optional>

#include "tools/bot/sight.h"

namespace pellmire {

/// Guesses where a monster is going, as a player does: from the terrain that the screen has shown,
/// and from the places where monsters were seen to turn and leap.
class Forecast {
 public:
  explicit Forecast(const Eyes& eyes) : eyes_(eyes) {}

  /// Where the monster will be so many ticks after the sight, unless a leap, a throw or a choice
  /// lies on the way.
  std::optional<Vec2> position(const Sighting& monster, const Sight& sight, int ticks) const;

 private:
  bool solid(const Rect& area, const Sight& sight) const;

  const Eyes& eyes_;
};

}  // namespace pellmire
