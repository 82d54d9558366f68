/*
 * Names the picture files and says how they are cut. A `Picture` is an area of a sheet or a file
 * of its own, a `Strip` is a run of equal frames, and `still` turns the first into the second so
 * that a sprite can show it. The arrays list the pictures and strips for code that has to go
 * through them all. The sizes describe the image files, so the two must change together.
 */
#pragma once

#include <array>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/picture.h"

namespace pellmire {

enum class Daytime { day, night };

constexpr std::string_view toText(Daytime look) { return look == Daytime::day ? "day" : "night"; }

/// A picture of a sheet as a strip of one frame.
constexpr Strip still(const Picture& picture) {
  // The grave's area {750, 0, 90, 100} becomes a frame of 90 by 100 with its corner at (750, 0).
  return {.file = picture.file,
          .frameSize = picture.area.size(),
          .corner = {picture.area.left, picture.area.top},
          .density = picture.density};
}

namespace imageSheetObjects {
constexpr std::string_view file = "OBJECTS_SHEET.png";
// An area is left, top, width and height. Neighbours in a row are one unit apart: the arrow ends
// at 50 and the star starts at 51. Without a gap, smoothing at an edge can pick up the next
// picture.
constexpr Picture arrow{file, {0, 0, 50, 50}};
constexpr Picture star{file, {51, 0, 50, 50}};
constexpr Picture dropping{file, {102, 0, 35, 50}};
constexpr Picture panel{file, {138, 0, 530, 75}};
constexpr Picture ice{file, {669, 0, 80, 90}};
constexpr Picture grave{file, {750, 0, 90, 100}};
constexpr Picture anvil{file, {0, 101, 170, 130}};
constexpr Picture snowman{file, {171, 101, 110, 140}};
constexpr Picture watermelon{file, {282, 101, 150, 150}};
constexpr Picture present{file, {433, 101, 150, 150}};
constexpr Picture sign{file, {584, 101, 200, 180}};
constexpr Picture pause{file, {0, 282, 140, 180}};
constexpr Picture camp{file, {141, 282, 300, 180}};
constexpr Picture parachute{file, {442, 282, 200, 190}};
constexpr Picture bubble{file, {643, 282, 200, 200}};
// Kept by hand: a picture added above is missing here until it is named too. The length follows
// from the list.
inline constexpr std::array all{arrow, star,  dropping, panel,      ice,
                                grave, anvil, snowman,  watermelon, present,
                                sign,  pause, camp,     parachute,  bubble};
}  // namespace imageSheetObjects

// Give it a file name and the areas follow. Their default initialisers read `file`, so that must
// stay the first member. The worlds therefore share one layout, and a sheet cut differently would
// have to set its own areas.
struct WorldSheet {
  std::string_view file;
  Picture firstTile{file, {0, 0, 115, 115}};
  // Areas on these sheets lie two units apart: the first tile ends at 115 and this one starts at
  // 117.
  Picture topLayer{file, {117, 0, 115, 30}};
  Picture secondTile{file, {234, 0, 115, 115}};
  Picture cloud{file, {0, 117, 200, 120}};
  Picture ground{file, {202, 117, 300, 250}};
  Picture mountain{file, {0, 369, 500, 440}};
};

// World 1 is at index 0. Each inner pair of braces makes one `WorldSheet`, whose areas take that
// file's name.
inline constexpr auto worldSheets = std::to_array<WorldSheet>(
    {{"WORLD1_SHEET.png"}, {"WORLD2_SHEET.png"}, {"WORLD3_SHEET.png"}, {"WORLD4_SHEET.png"}});

/// The pictures that are files of their own.
namespace pictures {
constexpr Picture window{"window.png"};
constexpr Picture btnLevel{"btnLevel.png"};
constexpr Picture rays{"rays.png"};
constexpr Picture hands{"hands.png"};
constexpr Picture bridge{"bridge.png"};
constexpr Picture bridgeHelp{"bridgeHelp.png"};
constexpr Picture bubbleHelp{"BubbleHelp.png"};
constexpr Picture bridgePiece{"KusokMosta.png"};
constexpr Picture piki{"piki.png"};
constexpr Picture koluchka{"koluchka.png"};
constexpr Picture runnerParachute{"sisi.png"};
constexpr Picture icoKaka{"icoKaka.png"};
// Shares its name with the sheet's list in `imageSheetObjects`, so qualify it. A file added above
// has to be added here by hand.
inline constexpr std::array all{window,          btnLevel,   rays,        hands, bridge,
                                bridgeHelp,      bubbleHelp, bridgePiece, piki,  koluchka,
                                runnerParachute, icoKaka};
}  // namespace pictures

// File, frame size, frames and, where it is not two, ticks a frame. The rules wait for pictures,
// so the rates of the hatch, cannon, plank, punch, bird and explosions are part of the game: at a
// faster one, planks laid end to end cannot be run across.
// The answers to a question are shown at 1.5 times their size, and grow to 1.8.
constexpr Strip ButtonsSet{
    .file = "Buttons_strip20.png", .frameSize = {100, 100}, .frames = 20, .density = 3};
// The weapon faces are also shown at twice their size, in the encyclopedia.
constexpr Strip ButtonsBuyBridgeSet{
    .file = "btnBuyBridge_strip2.png", .frameSize = {100, 100}, .frames = 2, .density = 4};
constexpr Strip ButtonWeaponSet{
    .file = "ButtonWeapon_strip10.png", .frameSize = {100, 100}, .frames = 10, .density = 4};
// The cup is shown at 1.5 times its size in the pause and end windows.
constexpr Strip KubokSet{
    .file = "Kubok_strip4.png", .frameSize = {130, 150}, .frames = 4, .density = 3};
// No tick count is given, so each frame lasts two: one pass of five frames takes 10 ticks. Another
// frame or a slower rate lengthens the wait of the rules.
constexpr Strip VihodSet{"vihod_strip5.png", {160, 190}, 5};
constexpr Strip FlagSet{"flag_strip3.png", {70, 100}, 3, 3};
constexpr Strip GravityChangerSet{"GravityChanger_strip3.png", {100, 185}, 3, 3};
constexpr Strip FasterSet{"Faster_strip3.png", {130, 100}, 3, 3};
constexpr Strip CoinSet{"coin_strip8.png", {160, 160}, 8};
constexpr Strip CannonSet{"cannon_strip5.png", {140, 110}, 5};
constexpr Strip CrushSet{"crush_strip6.png", {210, 40}, 6, 6};
constexpr Strip BtnRunnerSet{"btnRunner_strip4.png", {200, 200}, 4};
constexpr Strip PunchSet{"punch_strip4.png", {215, 80}, 4};
constexpr Strip BadBirdSet{"badBird_strip5.png", {153, 140}, 5};
constexpr Strip NumbersSet{"numbers_strip10.png", {50, 60}, 10};
constexpr Strip ArrowHelpSet{"arrowHelp_strip4.png", {100, 50}, 4, 3};
constexpr Strip BoxerSet{"boxer_strip3.png", {150, 90}, 3};
constexpr Strip SplashSet{"splash_strip3.png", {200, 200}, 4};
constexpr Strip StarsSet{"stars_strip8.png", {220, 200}, 8};
constexpr Strip KapecSet{"kapec_strip8.png", {100, 100}, 8};
constexpr Strip AnvilBoomSet{"anvilBoom_strip6.png", {150, 150}, 6};
constexpr Strip WmBoomSet{"wmBoom_strip6.png", {100, 100}, 6};
// Six frames of three ticks last 18 ticks. `IceExplodeSet` has the same figures, so the two run
// equally long.
constexpr Strip ExplodeSet{"Explode_strip6.png", {260, 260}, 6, 3};
constexpr Strip IceExplodeSet{"ICEexplode_strip6.png", {260, 260}, 6, 3};
constexpr Strip SpawnSet{"Spawn_strip4.png", {200, 200}, 4};
constexpr Strip PapersSet{"papers_strip20.png", {140, 60}, 20};
// `newAnvil` plays this strip, whose frames are larger, at 200 by 175, than the still anvil of the
// object sheet, at 170 by 130.
constexpr Strip ThrowAnvilSet{"throwAnvil_strip12.png", {200, 175}, 12};
constexpr Strip LevelEndStarSet{"LevelEndStar_strip2.png", {150, 150}, 2};

// Lists the strips declared in this header; those of the monsters are in `core/objects/kinds.h`
// and do not appear. Leaving one out still compiles, so add a new strip here as well.
inline constexpr std::array allStrips{ButtonsSet,        ButtonsBuyBridgeSet,
                                      ButtonWeaponSet,   KubokSet,
                                      VihodSet,          FlagSet,
                                      GravityChangerSet, FasterSet,
                                      CoinSet,           CannonSet,
                                      CrushSet,          BtnRunnerSet,
                                      PunchSet,          BadBirdSet,
                                      NumbersSet,        ArrowHelpSet,
                                      BoxerSet,          SplashSet,
                                      StarsSet,          KapecSet,
                                      AnvilBoomSet,      WmBoomSet,
                                      ExplodeSet,        IceExplodeSet,
                                      SpawnSet,          PapersSet,
                                      ThrowAnvilSet,     LevelEndStarSet};

/// The frames of `ButtonsSet`.
namespace face {
// Frames count from 1, not 0. These are places in the strip, so reordering the image means
// renumbering them.
constexpr int pause = 1;
constexpr int restart = 2;
// Frame 3 has no name here. An off face directly follows its on face: sound has 4 and 5, music 6
// and 7.
constexpr int soundOn = 4;
constexpr int soundOff = 5;
constexpr int musicOn = 6;
constexpr int musicOff = 7;
constexpr int cross = 8;
constexpr int menu = 9;
constexpr int yes = 10;
constexpr int no = 11;
constexpr int back = 12;
constexpr int next = 13;
constexpr int play = 14;
constexpr int achievements = 15;
constexpr int encyclopedia = 16;
constexpr int settings = 17;
constexpr int about = 18;
constexpr int rate = 19;
}  // namespace face

}  // namespace pellmire
