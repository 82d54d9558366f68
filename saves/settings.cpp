/*
 * Ties the numbers of `Setting` to the names that the settings table stores, and holds the values
 * with their defaults. `toText` and `settingNamed` go opposite ways through `rowNames`, which is
 * the one place where the names stand, and `Settings::set` is where values are checked.
 */
#include "saves/settings.h"

#include <algorithm>

namespace pellmire {
namespace {

// The order is that of the `Setting` numbers, which start at 1: "MUSIC" is 1 and "LANGUAGE" is 3.
// Names are also how stored rows are found, so a renamed one no longer matches its old row.
constexpr auto rowNames = std::to_array<std::string_view>({"MUSIC",           "SOUND",
                                                           "LANGUAGE",        "WM",
                                                           "BUBBLE",          "SNOWMAN",
                                                           "PRESENT",         "ANVIL",
                                                           "KILL_MUSHROOM",   "KILL_TURTLE",
                                                           "KILL_BIGFOOT",    "KILL_MUMMY",
                                                           "KILL_ZEBRA",      "KILL_SKELET",
                                                           "KILL_ZOMBIE",     "KILL_PUMPKIN",
                                                           "KILL_DRAGON",     "KILL_DEMON",
                                                           "FIRST",           "WORLD1",
                                                           "WORLD2",          "WORLD3",
                                                           "WORLD4",          "WEAPON_WM",
                                                           "WEAPON_BUBBLE",   "WEAPON_SNOWMAN",
                                                           "WEAPON_PRESENT",  "WEAPON_ANVIL",
                                                           "WEAPON_PLATFORM", "MONSTER_MUSHROOM",
                                                           "MONSTER_TURTLE",  "MONSTER_EGIK",
                                                           "MONSTER_BIGFOOT", "MONSTER_MUMMY",
                                                           "MONSTER_CACTUS",  "MONSTER_ZEBRA",
                                                           "MONSTER_ANUBIS",  "MONSTER_SKELET",
                                                           "MONSTER_RIP",     "MONSTER_ZOMBIE",
                                                           "MONSTER_JACK",    "MONSTER_PUMPKIN",
                                                           "MONSTER_KNIGHT",  "MONSTER_UGOLEK",
                                                           "MONSTER_DRAGON",  "MONSTER_GOLEM",
                                                           "MONSTER_DEMON"});
// Catches a name missing or left over, but not two that have changed places.
static_assert(rowNames.size() == settingCount);

}  // namespace

// The row must lie between 1 and `settingCount`; the index is not checked.
std::string_view toText(Setting row) { return rowNames[static_cast<std::size_t>(row) - 1]; }

std::optional<Setting> settingNamed(std::string_view name) {
  const auto* found = std::ranges::find(rowNames, name);
  if (found == rowNames.end()) return std::nullopt;
  // Undoes the shift in `toText`: "LANGUAGE" is found at index 2 and gives 3.
  return static_cast<Setting>(found - rowNames.begin() + 1);
}

std::string_view toText(Language language) { return language == Language::RUS ? "RUS" : "ENG"; }

// `fillSettings` writes these defaults into new rows, and `defaultSettings` shows them while the
// file is unread.
Settings::Settings() {
  set(Setting::MUSIC, 1);
  set(Setting::SOUND, 1);
  set(Setting::LANGUAGE, static_cast<int>(Language::ENG));
}

void Settings::set(Setting row, int value) {
  const auto language = static_cast<Language>(value);
  // A number that is no language leaves the current one in place, so a bad stored value does no
  // more than be ignored. Other rows take any number.
  if (row == Setting::LANGUAGE && language != Language::RUS && language != Language::ENG) return;
  // Indexed by the row's number itself, without the shift by one that `rowNames` needs.
  values_[static_cast<std::size_t>(row)] = value;
}

}  // namespace pellmire
