#pragma once

#include <optional>
#include <vector>

#include "tools/bot/sight.h"

namespace pellmire {

/// Guesses where a monster is going, as a player does: from the terrain and the places where
/// monsters are seen to turn.
class Forecast {
 public:
  explicit Forecast(const Level& level);

  /// Where the monster will be so many ticks after the sight, unless a jump, a throw or a choice
  /// lies on the way.
  std::optional<Vec2> position(const Sighting& monster, const Sight& sight, int ticks) const;

 private:
  struct Marker {
    Name kind;
    Vec2 at;
  };

  bool solid(const Rect& area, const Sight& sight) const;

  std::vector<Rect> terrain_;
  std::vector<Marker> markers_;
};

}  // namespace pellmire
