/*
 * Composes, inverts and bounds affine maps, each kept as the images of the unit axes and the
 * origin, and finds the part of the content plane that a screen shows.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::placing(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * radiansPerDegree);
  const float sin = std::sin(degrees * radiansPerDegree);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
  // Axes are directions, so the outer map's shift must not be added to them; only the origin takes
  // it.
  const Transform turn{xAxis, yAxis, {}};
  return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // `back` still has a zero origin here, so this only undoes the turn and scale of the negated
  // shift.
  back.origin = back(origin * -1);
  return back;
}

Rect Transform::around(const Rect& area) const {
  const Vec2 centre = (*this)(area.centre());
  // Absolute values keep turned or mirrored axes from cancelling out: an area of 10 by 4 turned by
  // 90 degrees gives 4 by 10.
  const float width = std::abs(xAxis.x * area.width) + std::abs(yAxis.x * area.height);
  const float height = std::abs(xAxis.y * area.width) + std::abs(yAxis.y * area.height);
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Rect letterbox(Size content, Size screen) {
  // Only one side grows. Content of 400 by 300 on a screen of 1000 by 500 gives a width of 600 and
  // a height of 300, with left at -100: a bar of 100 on either side.
  const float width = std::max(content.width, screen.width * content.height / screen.height);
  const float height = std::max(content.height, screen.height * content.width / screen.width);
  return {(content.width - width) / 2, (content.height - height) / 2, width, height};
}

}  // namespace engine
