#pragma once

#include "core/level.h"

namespace pellmire {

struct Bridge;

struct WeaponButton : Sprite {
  using Sprite::Sprite;

  Weapon weapon = Weapon::wm;
};

struct BuyButton : Sprite {
  using Sprite::Sprite;

  Handle<Bridge> platform;
  std::optional<std::int64_t> Time;  ///< Of its last release in play, in milliseconds.
};

/// Where the weapon's button stands, however many slots the level offers.
Vec2 slotPosition(const Screen& screen, Weapon weapon);

WeaponButton& newBtnWeapon(Level& level, Weapon weapon);
/// The button that builds the bridge at a double tap.
BuyButton& newBtnBuyPlatform(Level& level, Bridge& bridge);

/// Both grey what the money does not reach.
void updateWeaponBar(Level& level);
void updateBuyButton(Level& level, BuyButton& button);

}  // namespace pellmire
