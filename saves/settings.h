#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pellmire {

/// The rows of the settings table, numbered by their `id`.
enum class Setting {
  MUSIC = 1,
  SOUND,
  LANGUAGE,
  WM,
  BUBBLE,
  SNOWMAN,
  PRESENT,
  ANVIL,
  KILL_MUSHROOM,
  KILL_TURTLE,
  KILL_BIGFOOT,
  KILL_MUMMY,
  KILL_ZEBRA,
  KILL_SKELET,
  KILL_ZOMBIE,
  KILL_PUMPKIN,
  KILL_DRAGON,
  KILL_DEMON,
  FIRST,
  WORLD1,
  WORLD2,
  WORLD3,
  WORLD4,
  WEAPON_WM,
  WEAPON_BUBBLE,
  WEAPON_SNOWMAN,
  WEAPON_PRESENT,
  WEAPON_ANVIL,
  WEAPON_PLATFORM,
  MONSTER_MUSHROOM,
  MONSTER_TURTLE,
  MONSTER_EGIK,
  MONSTER_BIGFOOT,
  MONSTER_MUMMY,
  MONSTER_CACTUS,
  MONSTER_ZEBRA,
  MONSTER_ANUBIS,
  MONSTER_SKELET,
  MONSTER_RIP,
  MONSTER_ZOMBIE,
  MONSTER_JACK,
  MONSTER_PUMPKIN,
  MONSTER_KNIGHT,
  MONSTER_UGOLEK,
  MONSTER_DRAGON,
  MONSTER_GOLEM,
  MONSTER_DEMON
};

constexpr int settingCount = static_cast<int>(Setting::MONSTER_DEMON);

std::string_view toText(Setting row);
std::optional<Setting> settingNamed(std::string_view name);

/// The status row of world 1 to 4: 0 unfinished, 1 a cup in every level, 2 gold in every level.
constexpr Setting worldStatus(int world) {
  return static_cast<Setting>(static_cast<int>(Setting::WORLD1) + world - 1);
}

/// Numbered as the settings table stores it.
enum class Language { RUS = 1, ENG = 2 };

std::string_view toText(Language language);

/// The mirrors of the settings table: its rows as they were when a screen last loaded them.
class Settings {
 public:
  /// Every row at its default.
  Settings();

  int operator[](Setting row) const { return values_[static_cast<std::size_t>(row)]; }
  /// A `LANGUAGE` that is none of ours leaves the language as it was.
  void set(Setting row, int value);

  /// For switches and flags.
  bool on(Setting row) const { return (*this)[row] == 1; }
  Language language() const { return static_cast<Language>((*this)[Setting::LANGUAGE]); }

 private:
  std::array<int, settingCount + 1> values_{};
};

}  // namespace pellmire
