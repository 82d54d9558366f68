/*
 * Splits a group's objects once into stationary ones, sorted by x, and the others, then finds
 * those near an area by binary search. The results are indices into the list given at
 * construction, so they hold only while its order is unchanged.
 */
#include "engine/column_index.h"

#include <algorithm>

namespace engine {

ColumnIndex::ColumnIndex(std::span<const std::unique_ptr<Node>> objects) {
  for (std::size_t order = 0; order < objects.size(); ++order) {
    const Node& object = *objects[order];
    if (!object.stationary()) {
      movable_.push_back(order);
      continue;
    }
    stationary_.push_back({object.x, order});
    // The diagonal, since it may turn.
    const Rect painted = object.toParent().around(object.extent());
    reach_ = std::max(reach_, std::hypot(painted.width, painted.height));
  }
  std::ranges::sort(stationary_, {}, &Entry::x);
}

std::vector<std::size_t> ColumnIndex::near(const Rect& area) const {
  std::vector<std::size_t> found = movable_;
  // With an area from 100 to 300 and a reach of 50, the scan covers x from 50 to 350.
  auto entry = std::ranges::lower_bound(stationary_, area.left - reach_, {}, &Entry::x);
  for (; entry != stationary_.end() && entry->x <= area.right() + reach_; ++entry) {
    found.push_back(entry->order);
  }
  // Restores the drawing order, which decides what covers what.
  std::ranges::sort(found);
  return found;
}

}  // namespace engine
