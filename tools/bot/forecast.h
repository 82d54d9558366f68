#pragma once

#include <optional>
#include <vector>

#include "core/objects/monster.h"

namespace pellmire {

/// Guesses where a monster is going, as a player does: from the terrain and the places where
/// monsters are seen to turn.
class Forecast {
 public:
  explicit Forecast(const Level& level);

  /// Its position after so many ticks, unless a jump, a throw or a choice lies on the way.
  std::optional<Vec2> position(const Monster& monster, int ticks) const;

 private:
  struct Marker {
    Name kind;
    Vec2 at;
  };

  bool solid(const Rect& area) const;

  std::vector<Rect> terrain_;
  std::vector<Handle<>> bridges_;
  std::vector<Marker> markers_;
};

}  // namespace pellmire
