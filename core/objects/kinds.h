/*
 * Describes the monster kinds as constant rows: pictures, starting figures and the answer to a
 * bubble. Code that has a `Kind` calls `monsterKind`, which turns the enumerator into an index in
 * `monsterKinds`, so enumeration and table must keep the same order and length. The row holds a
 * `MonsterSet`, and indexing that with a `Daytime` picks the strip to draw. The table lives for
 * the whole run, so references to its rows can be kept.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/pictures.h"
#include "saves/settings.h"

namespace pellmire {

/// The monster kinds by their encyclopedia numbers; "rip" is the grave.
enum class Kind {
  // Numbering starts at 1, which is why `monsterKind` subtracts one. A kind put in the middle
  // shifts the numbers after it, and its row must go to the same place in `monsterKinds`.
  mushroom = 1,
  turtle,
  egik,
  bigfoot,
  mummy,
  cactus,
  zebra,
  anubis,
  skelet,
  zombie,
  jack,
  knight,
  ugol,
  dragon,
  golem,
  demon,
  pumpkin,
  rip
};

/// A kind's pictures.
struct MonsterSet {
  // Its frame size and count hold for the night look too, and `MONSTERShape` reads the size from
  // here whatever the look, so a night file must have the same layout.
  Strip day;
  std::string_view nightFile{};  ///< Empty where one file serves both looks.

  // Copies the day strip and swaps the file name alone. `MushroomSet[Daytime::night]` gives
  // "Mushroom_strip12_night.png", still 12 frames of 90 by 100; `UgolSet[Daytime::night]` keeps
  // "Ugolek_strip12.png", as its `nightFile` is empty.
  constexpr Strip operator[](Daytime look) const {
    Strip strip = day;
    if (look == Daytime::night && !nightFile.empty()) strip.file = nightFile;
    return strip;
  }
};

// clang-format off
inline constexpr MonsterSet MushroomSet{{"Mushroom_strip12_day.png", {90, 100}, 12}, "Mushroom_strip12_night.png"};
inline constexpr MonsterSet TurtleSet{{"Turtle_strip12_day.png", {70, 110}, 12}, "Turtle_strip12_night.png"};
inline constexpr MonsterSet EgikSet{{"Egik_strip12_day.png", {130, 100}, 12}, "Egik_strip12_night.png"};
inline constexpr MonsterSet BigfootSet{{"Bigfoot_strip12_day.png", {100, 135}, 12}, "Bigfoot_strip12_night.png"};
inline constexpr MonsterSet MummySet{{"Mummy_strip12_day.png", {70, 110}, 12}, "Mummy_strip12_night.png"};
inline constexpr MonsterSet CactusSet{{"Cactus_strip12_day.png", {100, 120}, 12}, "Cactus_strip12_night.png"};
inline constexpr MonsterSet ZebraSet{{"Zebra_strip12_day.png", {110, 90}, 12}, "Zebra_strip12_night.png"};
// Sixteen frames, four more than `walkFrames`, so `Monster::loopWalk` has work to do here: frames
// 13 to 16 are the summoning. The demon's strip is cut the same way.
inline constexpr MonsterSet AnubisSet{{"Anubis_strip16_day.png", {110, 150}, 16}, "Anubis_strip16_night.png"};
inline constexpr MonsterSet SkeletSet{{"Skelet_strip12_day.png", {75, 100}, 12}, "Skelet_strip12_night.png"};
inline constexpr MonsterSet ZombieSet{{"Zombie_strip12_day.png", {95, 135}, 12}, "Zombie_strip12_night.png"};
inline constexpr MonsterSet JackSet{{"Jack_strip12_day.png", {125, 150}, 12}, "Jack_strip12_night.png"};
inline constexpr MonsterSet KnightSet{{"Knight_strip12_day.png", {110, 120}, 12}, "Knight_strip12_night.png"};
inline constexpr MonsterSet UgolSet{{"Ugolek_strip12.png", {70, 80}, 12}};
inline constexpr MonsterSet DragonSet{{"Drago_strip12_day.png", {130, 130}, 12}, "Drago_strip12_night.png"};
inline constexpr MonsterSet GolemSet{{"Golem_strip12.png", {140, 160}, 12}};
inline constexpr MonsterSet DemonSet{{"Demon_strip16_day.png", {115, 150}, 16}, "Demon_strip16_night.png"};
inline constexpr MonsterSet PumpkinSet{{"Pumpkin_strip12.png", {60, 75}, 12}};
inline constexpr MonsterSet GraveSet{still(imageSheetObjects::grave)};
// clang-format on

/// What a kind does when it meets a growing bubble.
enum class InBubble { caught, bursts, passes };

// `Monster` keeps a reference to its row and copies health, speed and mass from it, so a change to
// one monster leaves the others of its kind alone.
struct MonsterKind {
  // Must agree with the row's place in the table, since `monsterKind` finds a row by position and
  // does not look at this field.
  Kind kind;
  std::string_view name;
  std::string_view code;  ///< In spawn lists.
  float spawnOffset;      ///< How far above the hatch's centre it comes out.
  MonsterSet set;
  int pay;
  float MAXhealth;
  float maxSpeed;  ///< Units a tick.
  /// Multipliers of the forces that the rules apply, not the body's mass.
  float mass;
  float massRunner;
  // For the mushroom, half the 90 by 100 frame less {10, 3} puts the feet 35 to each side and 47
  // below the centre. The grave leaves it empty, as `shapeBody` gives it a circle.
  Vec2 inset;  ///< Of the body's triangle from the frame's lower corners.
  InBubble inBubble;
  bool freezes;
  Setting met;
  // Empty in rows that stop at `met`, such as the egik's, so test it before reading the value.
  std::optional<Setting> kills{};  ///< The total that counts it, if one does.
};

/// In the order of `Kind`.
// clang-format off
inline constexpr auto monsterKinds = std::to_array<MonsterKind>({
    // kind          name        code  offset set       pay health speed mass runner inset
    {Kind::mushroom, "mushroom", "MUS", 30, MushroomSet,  3,  5, 1.5f, 18, 18, {10, 3}, InBubble::caught, true,  Setting::MONSTER_MUSHROOM, Setting::KILL_MUSHROOM},
    {Kind::turtle,   "turtle",   "TUR", 30, TurtleSet,    5, 10, 1.3f, 16, 16, {10, 0}, InBubble::caught, true,  Setting::MONSTER_TURTLE, Setting::KILL_TURTLE},
    {Kind::egik,     "egik",     "EGI", 30, EgikSet,     10,  8, 2.8f, 25, 28, {15, 5}, InBubble::bursts, true,  Setting::MONSTER_EGIK},
    {Kind::bigfoot,  "bigfoot",  "BIG", 45, BigfootSet,  15, 25, 2.3f, 28, 30, {10, 4}, InBubble::passes, true,  Setting::MONSTER_BIGFOOT, Setting::KILL_BIGFOOT},
    {Kind::mummy,    "mummy",    "MUM", 30, MummySet,    10, 10, 1.3f, 15, 16, {10, 0}, InBubble::caught, true,  Setting::MONSTER_MUMMY, Setting::KILL_MUMMY},
    {Kind::cactus,   "cactus",   "CAC", 35, CactusSet,   10, 10, 1.3f, 26, 28, {10, 0}, InBubble::bursts, true,  Setting::MONSTER_CACTUS},
    {Kind::zebra,    "zebra",    "ZEB", 30, ZebraSet,    15, 10, 2.8f, 21, 23, {13, 0}, InBubble::caught, true,  Setting::MONSTER_ZEBRA, Setting::KILL_ZEBRA},
    {Kind::anubis,   "anubis",   "ANU", 50, AnubisSet,   25, 25, 1.8f, 35, 38, {10, 4}, InBubble::passes, true,  Setting::MONSTER_ANUBIS},
    {Kind::skelet,   "skelet",   "SKE", 30, SkeletSet,    5,  5, 1.8f, 15, 16, {10, 0}, InBubble::caught, true,  Setting::MONSTER_SKELET, Setting::KILL_SKELET},
    {Kind::zombie,   "zombie",   "ZOM", 40, ZombieSet,   15, 25, 1.3f, 27, 28, {10, 4}, InBubble::caught, true,  Setting::MONSTER_ZOMBIE, Setting::KILL_ZOMBIE},
    {Kind::jack,     "jack",     "JAC", 50, JackSet,     25, 35, 1.8f, 42, 44, {10, 4}, InBubble::passes, true,  Setting::MONSTER_JACK},
    {Kind::knight,   "knight",   "KNI", 30, KnightSet,   15, 25, 2.3f, 27, 29, {12, 0}, InBubble::passes, true,  Setting::MONSTER_KNIGHT},
    {Kind::ugol,     "ugol",     "UGO", 30, UgolSet,      5,  5, 1.8f, 11, 11, {10, 0}, InBubble::bursts, false, Setting::MONSTER_UGOLEK},
    {Kind::dragon,   "dragon",   "DRA", 40, DragonSet,   20, 30, 1.8f, 38, 40, {10, 2}, InBubble::passes, false, Setting::MONSTER_DRAGON, Setting::KILL_DRAGON},
    {Kind::golem,    "golem",    "GOL", 65, GolemSet,    20, 40, 1.9f, 50, 53, {10, 5}, InBubble::passes, false, Setting::MONSTER_GOLEM},
    {Kind::demon,    "demon",    "DEM", 45, DemonSet,    30, 50, 1.6f, 39, 39, {10, 4}, InBubble::bursts, false, Setting::MONSTER_DEMON, Setting::KILL_DEMON},
    {Kind::pumpkin,  "pumpkin",  "PUM", 30, PumpkinSet,   5,  5, 2.3f,  8,  9, {10, 0}, InBubble::caught, true,  Setting::MONSTER_PUMPKIN, Setting::KILL_PUMPKIN},
    {Kind::rip,      "rip",      "",     0, GraveSet,     5,  5, 0.001f, 0.001f, 0, {}, InBubble::caught, false, Setting::MONSTER_RIP},
});
// clang-format on

constexpr const MonsterKind& monsterKind(Kind kind) {
  // The demon is 16, so its row is at index 15. The index is not checked: a number cast to `Kind`
  // must lie from 1 to 18.
  return monsterKinds[static_cast<std::size_t>(kind) - 1];
}

constexpr std::string_view toText(Kind kind) { return monsterKind(kind).name; }

}  // namespace pellmire
