#pragma once

#include "core/objects/options.h"

namespace pellmire {

struct Pile : Image {
  using Image::Image;

  bool fly = false;  ///< Picked up, and on its way to the counter.
  float sway = -5;   ///< Degrees a tick.
};

struct Cannon : Sprite {
  using Sprite::Sprite;

  static constexpr int reloadTicks = 70;

  int time = reloadTicks;

  std::string_view status() const { return playing() ? "play" : "pause"; }
};

struct Bird : Sprite {
  using Sprite::Sprite;

  int time = 0;       ///< Ticks until its next flap.
  bool KILL = false;  ///< It has been punched.
};

struct ZoomSensor : Rectangle {
  using Rectangle::Rectangle;

  double SCALE = 1;
};

/// A pile to collect.
Pile& newKakashkaRunner(Level& level, const Options& options);
Sprite& newCoin(Level& level, const Options& options);
/// Spikes; they point right before they are turned.
Image& newPiki(Level& level, const Options& options);
/// The thorn ball.
Image& newKoluchka(Level& level, const Options& options);
/// The crumbling plank.
Sprite& newCrush(Level& level, const Options& options);
Cannon& newCannon(Level& level, const Options& options);
Bird& newBadBird(Level& level, const Options& options);
ZoomSensor& newSensorScale(Level& level, const Options& options);
/// The airborne sensor, for a lip that the runner can run off.
Disc& newSensorLetitMonster(Level& level, const Options& options);

Sprite& newPunch(Level& level, Vec2 at);
Image& newParachuteRunner(Level& level, Vec2 at);

}  // namespace pellmire
