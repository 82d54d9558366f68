#pragma once

#include <array>

#include "core/names.h"
#include "saves/settings.h"

namespace pellmire {

/// Numbered as in the encyclopedia, on the weapon bar and in the buttons' strip.
enum class Weapon { wm = 1, bubble, snowman, present, anvil, bridge };

/// The bridge is bought on the level, not on the bar.
constexpr int weaponSlots = 5;

struct WeaponKind {
  Name name;
  int price;
  Setting met;
  std::optional<Setting> uses{};  ///< The total that counts it, if one does.
};

/// In the order of `Weapon`.
inline constexpr auto weaponKinds = std::to_array<WeaponKind>({
    {Name::wm, 0, Setting::WEAPON_WM, Setting::WM},
    {Name::bubble, 10, Setting::WEAPON_BUBBLE, Setting::BUBBLE},
    {Name::snowman, 20, Setting::WEAPON_SNOWMAN, Setting::SNOWMAN},
    {Name::present, 25, Setting::WEAPON_PRESENT, Setting::PRESENT},
    {Name::anvil, 30, Setting::WEAPON_ANVIL, Setting::ANVIL},
    {Name::bridge, 50, Setting::WEAPON_PLATFORM},
});

constexpr const WeaponKind& weaponKind(Weapon weapon) {
  return weaponKinds[static_cast<std::size_t>(weapon) - 1];
}

}  // namespace pellmire
