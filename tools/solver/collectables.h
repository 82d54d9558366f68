#pragma once

#include <vector>

#include "core/level.h"
#include "core/objects/monster.h"

namespace pellmire::solver {

/// A pile, a coin or a hazard, and where it is.
struct Thing {
  Name name = Name::none;
  Vec2 at;
};

/// Watches the piles and coins of a course that has not been started.
class Collectables {
 public:
  explicit Collectables(const Level& level);

  std::vector<Thing> remaining() const;

  /// Those that the runner has just left behind, coming from `fromX`; but none that lies on
  /// another storey of a stretch that an arrow will bring the runner back to.
  std::vector<Thing> passedBy(const Monster& runner, float fromX) const;

 private:
  struct Item {
    Thing thing;
    Handle<> object;

    bool taken() const;
  };

  bool comesBackTo(const Monster& runner, Vec2 place) const;
  bool onAnotherStorey(const Monster& runner, Vec2 place) const;

  std::vector<Item> items_;
  std::vector<Thing> arrows_;
  std::vector<Rect> rows_;
};

}  // namespace pellmire::solver
