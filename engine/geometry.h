#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or a vector in content units; y grows downwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

inline float distance(Vec2 a, Vec2 b) {
  const Vec2 way = b - a;
  return std::sqrt(way.x * way.x + way.y * way.y);
}

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return left + width; }
  constexpr float bottom() const { return top + height; }
  constexpr Vec2 centre() const { return {left + width / 2, top + height / 2}; }
  constexpr Size size() const { return {width, height}; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
  }
  /// The point of it that is closest to `p`.
  constexpr Vec2 nearest(Vec2 p) const {
    return {std::clamp(p.x, left, right()), std::clamp(p.y, top, bottom())};
  }
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: where the two unit axes and the origin end up.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns clockwise, then moves.
  static Transform placing(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0);

  constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  /// The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  /// Not finite for a map that scales to nothing; no rectangle contains what that gives.
  Transform inverse() const;
  /// The upright rectangle around the mapped `area`.
  Rect around(const Rect& area) const;
};

/// The part of the content plane that a screen shows when `content` is fitted whole into its
/// middle: the content area and the bars beside or above and below it.
Rect letterbox(Size content, Size screen);

}  // namespace engine
