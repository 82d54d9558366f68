#pragma once

#include <vector>

#include "common/vocabulary.h"

namespace pellmire {

/// What the screen shows around the monsters, in the level's units.
struct Surroundings {
  struct Bar {
    Vec2 left;
    float fill;  ///< Of the full bar, to the screen's pixel.
  };
  struct Ring {
    Vec2 centre;
    float radius;
  };
  std::vector<Bar> bars;
  std::vector<Vec2> ice;
  std::vector<Ring> bubbles;
  std::vector<Vec2> blasts;
  std::vector<Vec2> signs;
};

}  // namespace pellmire
