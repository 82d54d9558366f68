/*
 * Each call compares the fingers with those stored by the call before and turns the change of
 * their spread into one scale factor. That factor scales the group about the fingers' middle, and
 * the fingers then become the next baseline, even when nothing was applied.
 */
#include "core/pinchlib.h"

#include <algorithm>

namespace pellmire {
namespace {

Vec2 centreOf(const std::vector<TouchPoint>& points) {
  Vec2 sum;
  for (const TouchPoint& point : points) sum = sum + point.position;
  return sum / static_cast<float>(points.size());
}

}  // namespace

void PinchZoom::doPinchZoom(Node& group, const std::vector<TouchPoint>& points,
                            float smallestScale) {
  if (!points.empty() && points.size() == baseline_.size()) {
    const float factor = scaleFactor(points);
    const float scale = group.xScale * factor;
    if (scale > largestScale) {
      group.setScale(largestScale);
    } else if (scale > smallestScale || factor >= 1) {
      group.setScale(scale);
      // The spot under the old middle ends up under the new one: on one axis, with the group at
      // 40, middles at 100 and 110 and a factor of 1.5, it moves to 110 + (40 - 100) * 1.5 = 20.
      group.moveTo(centreOf(points) + (group.position() - centreOf(baseline_)) * factor);
    }
  }
  baseline_ = points;
}

/// The mean change of the fingers' distances from their middle.
float PinchZoom::scaleFactor(const std::vector<TouchPoint>& points) const {
  const Vec2 centre = centreOf(points);
  const Vec2 oldCentre = centreOf(baseline_);
  float sum = 0;
  for (const TouchPoint& point : points) {
    const auto old = std::ranges::find(baseline_, point.id, &TouchPoint::id);
    const float was = old == baseline_.end() ? 0 : distance(old->position, oldCentre);
    const float is = distance(point.position, centre);
    // One finger alone, or two on one point, have no spread to compare.
    sum += was > 0 && is > 0 ? is / was : 1;
  }
  return sum / static_cast<float>(points.size());
}

}  // namespace pellmire
