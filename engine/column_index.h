#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/node.h"

namespace engine {

/// A group's objects sorted from left to right, so that drawing a part of a long level costs no
/// more than drawing a short one. Objects are known by their places in the drawing order.
class ColumnIndex {
 public:
  explicit ColumnIndex(std::span<const std::unique_ptr<Node>> objects);

  /// In drawing order: the stationary objects that may reach into `area`, and all the others.
  std::vector<std::size_t> near(const Rect& area) const;

 private:
  struct Entry {
    float x;
    std::size_t order;
  };

  std::vector<Entry> stationary_;
  std::vector<std::size_t> movable_;
  float reach_ = 0;  ///< No stationary object paints farther than this from its position.
};

}  // namespace engine
