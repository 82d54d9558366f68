#include "core/camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pellmire {
namespace {

/// How far the backdrop follows the camera along one axis.
float parallax(float offset, float lowestOffset, float levelLength, float scale) {
  return (levelLength * scale / 10) * (offset * scale / lowestOffset);
}

/// Along an axis where the level only just covers the screen, the backdrop keeps its place.
bool hasRoom(float lowestOffset) { return std::abs(lowestOffset) > 10; }

/// At this zoom the level would only just cover the screen.
float smallestScale(const Level& level) {
  return std::max(level.screen.realWIDTH / level.bounds().width,
                  level.screen.realHEIGHT / level.bounds().height);
}

}  // namespace

void LevelBoxXY(Level& level) {
  Group& box = *level.levelBox;
  const Size size = level.bounds().size();
  const float minX = level.screen.RIGHT - size.width * box.xScale;
  const float minY = level.screen.BOTTOM - size.height * box.yScale;
  box.x = std::max(std::min(box.x, level.screen.LEFT), minX);
  box.y = std::max(std::min(box.y, level.screen.TOP), minY);

  Vec2 shift = level.groupMounts->position();
  if (hasRoom(minX)) shift.x = parallax(box.x, minX, size.width, box.xScale);
  if (hasRoom(minY)) shift.y = parallax(box.y, minY, size.height, box.yScale);
  level.groupMounts->moveTo(shift);
  level.groupClouds->moveTo(shift);
}

void centreCamera(Level& level, Vec2 point) {
  level.levelBox->moveTo(CENTRE - point * level.levelBox->xScale);
  LevelBoxXY(level);
}

void devPinch(Level& level, const Finger& finger) {
  const auto known = std::ranges::find(level.touches, finger.id, &TouchPoint::id);
  if (known == level.touches.end()) {
    level.touches.push_back({finger.id, finger.position});
  } else {
    known->position = finger.position;
  }
  level.pinch.doPinchZoom(*level.levelBox, level.touches, smallestScale(level));
}

void dropFinger(Level& level, const Finger& finger) {
  std::erase_if(level.touches, [&](const TouchPoint& point) { return point.id == finger.id; });
  level.pinch.reset();
  level.pinch.doPinchZoom(*level.levelBox, level.touches, smallestScale(level));
}

void pinchAbout(Level& level, Vec2 point, float factor) {
  // A pinch that overshoots the largest zoom shifts the view, and a notch is a long way over.
  factor = std::min(factor, 0.9999f * PinchZoom::largestScale / level.levelBox->xScale);
  PinchZoom pinch;
  for (const float spread : {100.0f, 100 * factor}) {
    const Vec2 apart{spread, 0};
    pinch.doPinchZoom(*level.levelBox, {{1, point - apart}, {2, point + apart}},
                      smallestScale(level));
  }
}

void makeLevelButton(Level& level, Node& button, Gesture gesture) {
  gesture.onLift = [&level](const Touch& touch) { dropFinger(level, touch); };
  makeButton(level.sounds, button, std::move(gesture));
}

}  // namespace pellmire
