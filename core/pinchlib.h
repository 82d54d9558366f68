#pragma once

#include <vector>

#include "common/vocabulary.h"
#include "engine/node.h"

namespace pellmire {

struct TouchPoint {
  int id = 0;
  Vec2 position;
};

/// Pans a group with the middle of the fingers on it and zooms it by their spread.
class PinchZoom {
 public:
  static constexpr float largestScale = 1.5f;

  /// Applies the change since the last call, if that had as many fingers. A step that would shrink
  /// the group to `smallestScale` or below is refused whole; one that starts out there may still
  /// pan and grow.
  void doPinchZoom(Node& group, const std::vector<TouchPoint>& points, float smallestScale);

  /// The next call only takes a new baseline.
  void reset() { baseline_.clear(); }

 private:
  float scaleFactor(const std::vector<TouchPoint>& points) const;

  std::vector<TouchPoint> baseline_;
};

}  // namespace pellmire
