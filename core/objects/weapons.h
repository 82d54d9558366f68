#pragma once

#include "core/objects/options.h"

namespace pellmire {

/// A watermelon or an anvil. Thrown, it rises from the bottom of the screen to `targetY`.
struct Missile : Sprite {
  using Sprite::Sprite;

  float targetY = 0;
  float speed = 0;    ///< Units a tick.
  bool KILL = false;  ///< It has hit.
};

struct Present : Image {
  using Image::Image;

  int counter = 60;  ///< Its fuse, in ticks.
};

struct Bubble : Image {
  using Image::Image;

  static constexpr float swelling = 0.5f;
  static constexpr float popping = 1;

  /// 0 while it is whole; from `swelling` it counts up to `popping`.
  float KILL = 0;

  bool fullSize() const { return xScale >= 1; }
};

/// The circle about a snowman that monsters set off.
struct SnowmanSensor : Disc {
  using Disc::Disc;

  bool BOOM = false;
};

struct Snowman : Image {
  using Image::Image;

  Handle<SnowmanSensor> SnowmanShape;
};

/// The watermelon; in a course, the cannonball.
Missile& newWM(Level& level, const Options& options);
Missile& newAnvil(Level& level, const Options& options);
/// In a course, the hidden mine.
Present& newPresent(Level& level, const Options& options);
/// In a course, the shield.
Bubble& newBubble(Level& level, const Options& options);
Snowman& newSnowman(Level& level, const Options& options);

}  // namespace pellmire
