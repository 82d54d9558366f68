#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "core/pictures.h"
#include "levels/layout.h"

namespace pellmire {

/// A place on the palette. Row 1 is the lower; a negative column counts from the right.
struct Slot {
  int row = 1;
  int column = 0;
};

/// A palette button's look at rest.
struct Icon {
  /// A picture, a strip's first frame or a circle.
  std::variant<Picture, Strip, Color> motif;
  float rotation = 0;
  Vec2 scale{1, 1};
  Size size{50, 50};  ///< Before scaling; a strip keeps its own.
};

/// One kind of the palette.
struct Tool {
  std::string_view object;
  std::string_view button;  ///< The `id` of its button.
  Slot slot;
  Icon icon;
  Placement places;  ///< All but the position and a platform's blocks.
  /// If the object goes on the grid: its offset from the cell's centre.
  std::optional<Vec2> onGrid{};
};

namespace icons {
constexpr Vec2 small{0.4f, 0.4f};
constexpr Vec2 mirrored{-0.4f, 0.4f};
constexpr Strip hatch{VihodSet.file, {150, 190}, VihodSet.frames};
}  // namespace icons

/// A mode's palette offers those whose objects its layouts can hold. The editor opens with the
/// first.
// clang-format off
inline constexpr auto tools = std::to_array<Tool>({
    {"platformPlast",  "btnPlatformPlast",  {1, 0},  {worldSheets[0].firstTile},          {.kind = Name::platform, .plast = 1}, Vec2{}},
    {"platform",       "btnPlatform",       {1, 1},  {worldSheets[0].secondTile},         {.kind = Name::platform}, Vec2{}},
    {"left",           "btnLeft",           {1, 2},  {imageSheetObjects::arrow, 180},     {.kind = Name::left}},
    {"right",          "btnRight",          {1, 3},  {imageSheetObjects::arrow},          {.kind = Name::right}},
    {"leftUp",         "btnLeftUP",         {1, 4},  {imageSheetObjects::arrow, -125},    {.kind = Name::leftUp}},
    {"rightUp",        "btnRightUP",        {1, 5},  {imageSheetObjects::arrow, -45},     {.kind = Name::rightUp}},
    {"leftUpBoxer",    "btnLeftUPBoxer",    {1, 6},  {BoxerSet, -135, icons::small},      {.kind = Name::leftUpBoxer}},
    {"rightUpBoxer",   "btnRightUPBoxer",   {1, 7},  {BoxerSet, -45, icons::small},       {.kind = Name::rightUpBoxer}},
    {"bridge",         "btnBridge",         {1, 8},  {pictures::bridge},                  {.kind = Name::bridge}, Vec2{0, -25}},
    {"ucaz",           "btnUcaz",           {1, 9},  {imageSheetObjects::sign},           {.kind = Name::ucaz}},
    {"GravityChanger", "btnGravityChanger", {2, 1},  {GravityChangerSet, 0, icons::small}, {.kind = Name::GravityChanger}},
    {"Vihod",          "btnVihod",          {1, -2}, {icons::hatch, 0, icons::small},     {.kind = Name::vihod}},
    {"exit",           "btnExit",           {1, -1}, {imageSheetObjects::camp},           {.kind = Name::exit}},
    {"Faster",         "btnFaster",         {2, 2},  {FasterSet, 0, icons::small},        {.kind = Name::Faster}},
    {"koluchka",       "btnKoluchka",       {1, 4},  {pictures::koluchka},                {.kind = Name::koluchka}},
    {"crush",          "btnCrush",          {1, 5},  {CrushSet, 0, icons::small},         {.kind = Name::crush}, Vec2{-50, -33}},
    {"SensorLetit",    "btnSensorLetit",    {1, 6},  {Color{0, 0, 200}},                  {.kind = Name::SensorLetit}},
    {"SensorGreen",    "btnSensorGreen",    {1, 7},  {Color{0, 200, 0}},                  {.kind = Name::SensorScale, .SCALE = 0.65}},
    {"SensorYellow",   "btnSensorYellow",   {1, 8},  {Color{200, 200, 0}},                {.kind = Name::SensorScale, .SCALE = 0.75}},
    {"SensorRed",      "btnSensorRed",      {1, 9},  {Color{200, 0, 0}},                  {.kind = Name::SensorScale, .SCALE = 0.9}},
    {"coin",           "btnCoin",           {2, 1},  {CoinSet, 0, icons::small},          {.kind = Name::coin, .xScale = 0.5, .yScale = 0.5}},
    {"pikiUp",         "btnPikiUp",         {2, 3},  {pictures::piki, -90},               {.kind = Name::piki, .rotation = -90}},
    {"pikiDown",       "btnPikiDown",       {2, 4},  {pictures::piki, 90},                {.kind = Name::piki, .rotation = 90}},
    {"pikiLeft",       "btnPikiLeft",       {2, 5},  {pictures::piki, 180},               {.kind = Name::piki, .rotation = 180}},
    {"pikiRight",      "btnPikiRight",      {2, 6},  {pictures::piki},                    {.kind = Name::piki}},
    {"cannonLeft",     "btnCannonLeft",     {2, 7},  {CannonSet, 0, icons::mirrored},     {.kind = Name::cannon, .xScale = -1}},
    {"cannonRight",    "btnCannonRight",    {2, 8},  {CannonSet, 0, icons::small},        {.kind = Name::cannon}},
    {"kakashka",       "btnKakashka",       {2, 9},  {.motif = imageSheetObjects::dropping, .size = {35, 50}}, {.kind = Name::kakashkaRunner, .xScale = 2, .yScale = 2}},
    {"present",        "btnPresent",        {2, 10}, {imageSheetObjects::present, 0, icons::small, {100, 100}}, {.kind = Name::present}},
    {"BadBird",        "btnBadBird",        {2, 11}, {BadBirdSet, 0, icons::mirrored},    {.kind = Name::BadBird}},
});
// clang-format on

}  // namespace pellmire
