#pragma once

#include "core/objects/effects.h"
#include "core/objects/options.h"

namespace pellmire {

/// A row of tiles with one body, placed by its anchor: the centre of the first tile.
struct PlatformRow : Group {
  static constexpr float pitch = 100;

  int blocks = 1;
  int plast = 0;

  Rect extent() const override;
};

struct Bridge : Image {
  using Image::Image;

  static constexpr int pieces = 5;

  bool KILL = false;  ///< A blast has just broken it.

  bool built() const { return !body()->sensor(); }
  /// Where it breaks, for `i` from 0 below `pieces`.
  Vec2 piece(int i) const { return position() + Vec2{75 * static_cast<float>(i) - 150, -20}; }
};

struct Camp : Image {
  using Image::Image;

  Vec2 restScale;
  Handle<Sprite> Flag;
  Vec2 flagRest;
};

struct Hatch : Sprite {
  using Sprite::Sprite;

  enum class Stop { hidden, popping, falling, landed, open };

  float StartXScale = 1;  ///< The way monsters leave it.
  Stop stop = Stop::hidden;
  int ticksPopping = 0;
  Handle<Parachute> parachute;
};

struct Boxer : Sprite {
  using Sprite::Sprite;

  bool stop = false;  ///< The punch is at its full length.

  float facing() const { return name == Name::leftUpBoxer ? -1.0f : 1.0f; }
};

struct Sign : Image {
  using Image::Image;

  float SCALE = 1;  ///< The facing that it gives the next monster.
};

PlatformRow& newPlatform(Level& level, const Options& options);
Bridge& newBridge(Level& level, const Options& options);
/// The speed-up.
Sprite& newFaster(Level& level, const Options& options);
Sprite& newGravityChanger(Level& level, const Options& options);
/// The camp; it becomes the level's `Exit`.
Camp& newExit(Level& level, const Options& options);
/// The hatch; it becomes the level's `Vihod`.
Hatch& newVihod(Level& level, const Options& options);
Boxer& newBoxer(Level& level, const Options& options);
/// The switch sign.
Sign& newUcaz(Level& level, const Options& options);
Image& newArrow(Level& level, const Options& options);

/// Makes a bridge a faint picture that monsters fall through, with a button to buy it.
void putUpForSale(Level& level, Bridge& bridge, float alpha = 0.5f);

/// The camp's start at an arrival.
void pulse(Level& level, Camp& camp);

/// Spits a monster out of the level's hatch, `force` ahead and up for each unit of its `mass`.
void launchFromHatch(Level& level, Monster& monster, Vec2 force);

}  // namespace pellmire
