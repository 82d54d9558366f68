/*
 * Turns touches and wheel notches into camera moves or weapon use. A touch is a tap until it
 * strays more than 30 from its start; `level.move` carries that verdict to the release.
 */
#include "core/defence/level_touch.h"

#include <cmath>

#include "core/camera.h"
#include "core/defence/weapon_rules.h"

namespace pellmire {
namespace {

constexpr float dragThreshold = 30;
constexpr float zoomPerNotch = 1.08f;

}  // namespace

void touchSKY(Level& level, const Touch& touch) {
  if (level.scene.NO_MOVE_SCREEN) return;
  if (touch.phase == Phase::began) {
    level.pinch.reset();
    devPinch(level, touch);
    level.move = false;
  } else if (touch.over()) {
    dropFinger(level, touch);
    if (!level.move && level.running()) useWeapon(level, level.toLevel(touch.position));
  } else if (distance(touch.start, touch.position) > dragThreshold) {
    devPinch(level, touch);
    level.move = true;
  }
}

void wheelSKY(Level& level, const WheelEvent& wheel) {
  if (level.scene.NO_MOVE_SCREEN) return;
  // Two notches give 1.08 squared, about 1.17; minus two give the inverse, so equal turns back and
  // forth cancel out.
  pinchAbout(level, wheel.position, std::pow(zoomPerNotch, wheel.notches));
}

}  // namespace pellmire
