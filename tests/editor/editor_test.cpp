/*
 * Drives the level editor with scripted fingers and compares the text that it exports with exact
 * expectations. The fixture writes a small preset into a temporary directory that the Driver uses
 * for its levels, so that its tests start from known objects. place() and drag() turn into finger
 * events, and save() presses the save button and returns the exported file. The last test does
 * without the fixture and checks the Driver's own preset instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/objects/furniture.h"
#include "tools/driver/driver.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The settings that stand before the object lines in a level file. An export holds object lines
// alone, so no expected text below repeats them.
constexpr const char* courseHead = R"(typeLevel = day
width = 18000
height = 1800
zoom = 1
PARACHUTE = true
controls = jump
)";
// These strings serve both as input and as expected output, so their spacing, down to the two
// blanks after "group =", has to match what the editor writes.
const std::string presetCamp =
    "Exit = objects.newExit({ x = 17000, y = 1500, xScale=1, yScale=1, group =  levelBox })\n";
const std::string presetHatch =
    "Vihod = objects.newVihod({ x = 16000, y = 1500, xScale=1, group =  ObjectsGroup })\n";

// A file that cannot be opened gives an empty text and no error, so a missing export shows up as a
// failed comparison.
std::string textOf(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Reads the file as soon as the tap returns, so it relies on the export being finished by then.
std::string save(Driver& game) {
  game.tapOn("btnSAVE");
  return textOf(game.app().paths.documents / "objects.txt");
}

/// The editor on a preset that is only a camp and a hatch, both far out of view.
class Editor : public testing::Test {
 protected:
  // The members are built before this body runs, so the preset is written after the Driver exists
  // but before a test calls open().
  Editor() { writeLevel("runner/runner_7_3.level", courseHead + presetCamp + presetHatch); }

  void writeLevel(const fs::path& file, const std::string& text) {
    create_directories(levels.path() / file.parent_path());
    std::ofstream(levels.path() / file) << text;
  }

  void place(std::string_view button, Vec2 at) {
    game.tapOn(button);
    game.tap(at);
  }

  void drag(Vec2 from, Vec2 to) {
    game.down(1, from);
    game.move(1, to);
    game.up(1, to);
  }

  // Must stay declared above game, whose initializer asks for this path. It is then also destroyed
  // after the Driver.
  TemporaryDirectory levels;
  Driver game{{.levels = levels.path()}};
};

TEST_F(Editor, ExportsEveryDefenceToolInItsFormAndOrder) {
  game.open("editor", "defense");
  place("btnUcaz", {110, 120});
  place("btnVihod", {300, 120});
  place("btnExit", {560, 120});
  place("btnBridge", {220, 290});
  place("btnPlatformPlast", {420, 290});
  place("btnPlatform", {500, 400});
  place("btnGravityChanger", {880, 300});
  place("btnFaster", {780, 200.5});
  float x = 0;
  for (const char* marker :
       {"btnRightUPBoxer", "btnLeftUPBoxer", "btnRightUP", "btnLeftUP", "btnRight", "btnLeft"}) {
    place(marker, {x += 140, 460});
  }
  // The export goes by kind and not by the order of placing: the markers, placed last, come first.
  // Platforms snap to the middle of a cell of 100 units, so 420, 290 becomes 450, 250. A point on
  // a border goes to the lower cell, as 500, 400 becomes 450, 350. The bridge from 220, 290 lands
  // at 250, 225. The preset's hatch is left out here.
  EXPECT_EQ(
      save(game),
      R"(rightUpBoxer = objects.newBoxer({ x = 140, y = 460, dir='rightUpBoxer', group =  ArrowGroup })
leftUpBoxer = objects.newBoxer({ x = 280, y = 460, dir='leftUpBoxer', group =  ArrowGroup })
rightUp = objects.newArrow({ x = 420, y = 460, dir='rightUp', group =  ArrowGroup })
leftUp = objects.newArrow({ x = 560, y = 460, dir='leftUp', group =  ArrowGroup })
right = objects.newArrow({ x = 700, y = 460, dir='right', group =  ArrowGroup })
left = objects.newArrow({ x = 840, y = 460, dir='left', group =  ArrowGroup })
GravityChanger = objects.newGravityChanger({ x = 880, y = 300, xScale=1, yScale=1, group =  EffectsGroup })
Faster = objects.newFaster({ x = 780, y = 200.5, xScale=1, yScale=1, group =  EffectsGroup })
Exit = objects.newExit({ x = 17000, y = 1500, xScale=1, yScale=1, group =  levelBox })
Exit = objects.newExit({ x = 560, y = 120, xScale=1, yScale=1, group =  levelBox })
bridge = objects.newBridge({ x = 250, y = 225, alpha=1, group =  OtherGroup })
platform = objects.newPlatform({ x = 450, y = 250, blocks=4, plast=1, group =  levelBox })
platform = objects.newPlatform({ x = 450, y = 350, blocks=4, plast=0, group =  levelBox })
Vihod = objects.newVihod({ x = 300, y = 120, xScale=1, group = OtherGroup })
ucaz = objects.newUcaz({ x = 110, y = 120, SCALE=1, group =  levelBox })
)");
  EXPECT_FALSE(game.has("btnCoin"));
}

TEST_F(Editor, ExportsEveryCourseToolInItsForm) {
  game.open("editor", "runner");
  int count = 0;
  for (const char* button : {"btnVihod", "btnKoluchka", "btnCrush", "btnSensorLetit", "btnCoin",
                             "btnPikiUp", "btnPikiDown", "btnPikiLeft", "btnPikiRight",
                             "btnCannonLeft", "btnCannonRight", "btnKakashka", "btnPresent",
                             "btnBadBird", "btnSensorGreen", "btnSensorYellow", "btnSensorRed"}) {
    // Taken before count++ below changes the count. The eighth button has count 7, which gives row
    // 1 and column 1, hence the point 220, 280.
    const int row = count / 6;
    place(button,
          Vec2{60, 120} + Vec2{static_cast<float>(count++ % 6), static_cast<float>(row)} * 160);
  }
  // Here the objects follow the preset in the order of placing. The crush tapped at 380, 120 is
  // stored at 300, 117, and the present's odd scale is 1.3 held as a float and printed with 14
  // digits.
  EXPECT_EQ(save(game),
            presetCamp + presetHatch +
                R"(Vihod = objects.newVihod({ x = 60, y = 120, xScale=1, group =  ObjectsGroup })
koluchka = objects.objects.newKoluchka({ x = 220, y = 120, xScale=1, yScale=1, group =  ObjectsGroup })
crush = objects.objects.newCrush({ x = 300, y = 117, group =  ObjectsGroup })
SensorLetit = objects.objects.newSensorLetitMonster({ x = 540, y = 120, group =  ObjectsGroup })
coin = objects.newCoin({ x = 700, y = 120, xScale=0.5, yScale=0.5, group =  ObjectsGroup })
piki = objects.newPiki({ x = 860, y = 120, rotation=-90, group =  ObjectsGroup })
piki = objects.newPiki({ x = 60, y = 280, rotation=90, group =  ObjectsGroup })
piki = objects.newPiki({ x = 220, y = 280, rotation=180, group =  ObjectsGroup })
piki = objects.newPiki({ x = 380, y = 280, rotation=0, group =  ObjectsGroup })
cannon = objects.newCannon({ x = 540, y = 280, xScale=-1, yScale=1, group =  ObjectsGroup })
cannon = objects.newCannon({ x = 700, y = 280, xScale=1, yScale=1, group =  ObjectsGroup })
kakashkaRunner = objects.newKakashkaRunner({ x = 860, y = 280, xScale=2, yScale=2, group =  ObjectsGroup })
present = objects.newPresent({ x = 60, y = 440, xScale=1.2999999523163, yScale=1.2999999523163, group =  ObjectsGroup })
BadBird = objects.newBadBird({ x = 220, y = 440, xScale=1, group =  ObjectsGroup })
SensorScale = objects.objects.newSensorScale({ x = 380, y = 440, SCALE = 0.65, group =  ObjectsGroup })
SensorScale = objects.objects.newSensorScale({ x = 540, y = 440, SCALE = 0.75, group =  ObjectsGroup })
SensorScale = objects.objects.newSensorScale({ x = 700, y = 440, SCALE = 0.9, group =  ObjectsGroup })
)");
  EXPECT_FALSE(game.has("btnBridge"));
}

TEST_F(Editor, ButtonsActHoweverThePressEndsAndGetTheirLookBack) {
  game.open("editor", "runner");
  const Node& cannon = game.find("btnCannonLeft");
  game.down(1, cannon.position());
  EXPECT_FLOAT_EQ(cannon.xScale, -0.8f);
  // Unlike the buttons of the pause window, an editor button has acted even if the finger slides
  // off and the press is cancelled.
  game.move(1, {100, 100});
  game.cancel(1);
  EXPECT_FLOAT_EQ(cannon.xScale, -0.4f);
  EXPECT_EQ(game.level().scene.tool, "cannonLeft");

  const Node& pile = game.find("btnKakashka");
  game.down(1, pile.position());
  EXPECT_EQ(pile.size, (Size{100, 100}));
  game.up(1, pile.position());
  EXPECT_EQ(pile.size, (Size{35, 50}));

  // The six taps stop at 1, since a single press of btnPlus then gives 2. That press ends in the
  // level area and still must not place anything there.
  for (int i = 0; i < 6; ++i) game.tapOn("btnMinus");
  drag(game.find("btnPlus").position(), {500, 100});
  game.wait();
  EXPECT_EQ(game.find<Text>("TextBlocks").text(), "2");
  EXPECT_EQ(save(game), presetCamp + presetHatch);

  game.back();
  EXPECT_FALSE(game.app().stage.ended());
  EXPECT_FALSE(game.find("window").visible);
}

TEST_F(Editor, ADragPansWithinTheLevelAndPlacesNothing) {
  game.open("editor", "defense");
  drag({500, 400}, {700, -100});  // out of the window
  game.wait();
  // The finger moved 200 right and 500 up. The box follows upwards but stays at x 0, as the level
  // has nothing further left to show.
  EXPECT_EQ(game.find("levelBox").position(), (Vec2{0, -500}));
  EXPECT_FALSE(game.has("platform"));

  game.tap({420, 230});
  // With the box moved up by 500, the tap at 420, 230 means 420, 730 in the level, which snaps to
  // 450, 750.
  EXPECT_EQ(game.find("platform").position(), (Vec2{450, 750}));
}

TEST_F(Editor, DragsTheUpperObjectAndSnapsOnlyPlatforms) {
  game.open("editor", "defense");
  place("btnPlatform", {250, 250});
  place("btnBridge", {350, 250});
  // Both objects cover this point, and the bridge is the upper one, so it is taken.
  game.down(1, {250, 250});
  game.move(1, {610, 420});
  const Node& highlight = game.find("Rect");
  EXPECT_TRUE(highlight.visible);
  // The object centres itself on the finger and does not keep the offset at which it was grabbed:
  // the bridge, grabbed 100 units left of its middle, ends exactly at 610, 420.
  EXPECT_EQ(highlight.position(), (Vec2{610, 420}));
  EXPECT_EQ(highlight.size, (Size{470, 220}));
  game.up(1, {610, 420});
  EXPECT_FALSE(highlight.visible);
  EXPECT_EQ(game.find("bridge").position(), (Vec2{610, 420}));

  drag({250, 250}, {100, 160});
  // Dropped at 100, 160, the platform snaps to 50, 150, whereas the bridge above kept the exact
  // point.
  EXPECT_EQ(game.find("platform").position(), (Vec2{50, 150}));
}

TEST_F(Editor, DeletesAtTheTopOfTheScreenLeavingNothingBehind) {
  game.open("editor", "defense");
  const std::size_t before = game.objects().size();
  place("btnPlatformPlast", {650, 450});
  place("btnVihod", {300, 200});
  // A y of 30 still keeps the object, while the 29 used below deletes it.
  drag({300, 200}, {300, 30});
  game.wait(5);
  ASSERT_TRUE(game.level().Vihod);

  // The hatch moves by itself after it is dropped, so its present position is asked for instead of
  // reusing the drop point.
  drag(game.level().Vihod->position(), {300, 29});
  drag({650, 450}, {650, 29});
  game.wait(5);
  EXPECT_FALSE(game.level().Vihod);
  EXPECT_EQ(game.objects().size(), before);
  EXPECT_EQ(save(game), presetCamp);
}

TEST_F(Editor, AFailedSaveKeepsTheLastExport) {
  game.open("editor", "defense");
  save(game);
  game.tap({300, 300});
  // A directory of this name blocks the next save. The old objects.txt must survive, without the
  // platform placed just before, and the log must get one entry.
  create_directory(game.app().paths.documents / "objects.txt.new");
  EXPECT_EQ(save(game), presetCamp);
  EXPECT_THAT(game.output().log, ElementsAre(HasSubstr("objects.txt")));
}

TEST_F(Editor, AnExportWithAHeadIsALevelThatCanBePlayed) {
  game.open("editor", "defense");
  for (int i = 0; i < 3; ++i) game.tapOn("btnPlus");
  game.tap({150, 450});
  place("btnExit", {650, 305});
  place("btnVihod", {220, 150});
  game.wait(30);
  // The hatch has dropped about 30 units by now, so it is dragged back up before the export
  // records its height.
  EXPECT_NEAR(game.level().Vihod->y, 180, 5);
  drag(game.level().Vihod->position(), {220, 150});

  writeLevel("defence/level_1_5.level", R"(typeLevel = day
width = 1800
height = 1000
timeSpawn = 1000
lifeEXIT = 3
GAVNO = 0
slots = 1
Monsters = MUS
)" + save(game));
  game.open("level_1_5");
  const Record& record = game.level().scene;
  game.until([&] { return game.level().Vihod->stop == Hatch::Stop::open; });
  if (game.has("btnKrestWindow")) game.tapOn("btnKrestWindow");
  game.until([&] { return !record.NO_MOVE_SCREEN; });
  game.tapOn("btnPause");
  game.until([&] { return record.PAUSE == Play::over; });
  // One of the three lives is gone, which takes a monster that came out of the exported hatch and
  // reached the exported camp.
  EXPECT_EQ(record.lifeEXIT, 2);
}

TEST(EditorPreset, IsCourse7_3WithOneBirdMoved) {
  Driver game;
  game.open("editor", "runner");
  const std::string course = save(game);
  EXPECT_EQ(std::ranges::count(course, '\n'), 209);
  EXPECT_THAT(course, HasSubstr("newBadBird({ x = 581, y = 1034, xScale=-1,"));

  game.open("editor", "defense");
  game.wait(60);  // the hatch lands and the presents fall
  const std::string terrain = save(game);
  EXPECT_EQ(std::ranges::count(terrain, '\n'), 88);
  // The defence export is the opening part of the course export: the first 88 of its 209 lines.
  EXPECT_TRUE(course.starts_with(terrain));
}

}  // namespace
}  // namespace pellmire
