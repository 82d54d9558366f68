#include "levels/scanner.h"
#include "tests/arena.h"

namespace pellmire {
namespace {

const std::string head =
    "typeLevel = day\nwidth = 1800\nheight = 1000\ntimeSpawn = 1000\nlifeEXIT = 3\nGAVNO = 0\n"
    "slots = 1\nMonsters = MUS ZERO\n";
const std::string hatch =
    "Vihod = objects.newVihod({ x = 210, y = 170, xScale=1, group = OtherGroup })\n";
const std::string camp =
    "Exit = objects.newExit({ x = 1530, y = 721, xScale=-1, yScale=1, group =  levelBox })\n";

std::string faultIn(const std::string& text) {
  try {
    parseLevel(text, Mode::defense);
  } catch (const Malformed& fault) {
    return fault.what();
  }
  return "none";
}

TEST(LevelFile, LinesAreWrittenAsTheyAreRead) {
  for (const auto& [mode, line] : std::vector<std::pair<Mode, std::string>>{
           {Mode::defense, hatch},
           {Mode::defense, camp},
           {Mode::defense,
            "platform = objects.newPlatform({ x = 150, y = 249.99998474121, blocks=12, plast=1, "
            "group =  levelBox })\n"},
           {Mode::defense,
            "leftUpBoxer = objects.newBoxer({ x = -1.5, y = 1e-05, dir='leftUpBoxer', group =  "
            "ArrowGroup })\n"},
           {Mode::defense,
            "bridge = objects.newBridge({ x = 1, y = 2, alpha=0.49803921568627, group =  "
            "OtherGroup })\n"},
           {Mode::runner,
            "Vihod = objects.newVihod({ x = 1, y = 2, xScale=-1, group =  ObjectsGroup })\n"},
           {Mode::runner,
            "SensorScale = objects.objects.newSensorScale({ x = 1, y = 2, SCALE = 0.65, group =  "
            "ObjectsGroup })\n"},
       }) {
    EXPECT_EQ(writePlacement(readPlacement(line.substr(0, line.size() - 1), mode), mode), line);
  }
}

TEST(LevelFile, AFaultIsNamedWithItsLine) {
  const auto platform = [](const std::string& keys) {
    return "p = objects.newPlatform({ " + keys + " })";
  };
  for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
           {"os.execute('x')", "\"=\" is missing"},
           {"p = objects.newDragon({ x = 1, y = 1, group = levelBox })",
            "unknown constructor newDragon"},
           {"p = objects.newCoin({ x = 1, y = 1, group = ObjectsGroup })", "coin has no place"},
           {"p = objects.newArrow({ x = 1, y = 1, dir='up', group = ArrowGroup })",
            "unknown dir up"},
           {platform("x = 1, y = 1, z=1, group = levelBox"), "unknown key z"},
           {platform("x = nan, y = 1, group = levelBox"), "x must be"},
           {platform("x = 1, y = 1e30, group = levelBox"), "y must be"},
           {platform("x = 1, y = 1, blocks=0, group = levelBox"), "blocks must be"},
           {platform("x = 1, y = 1, group = ArrowGroup"), "group must be levelBox"},
           {platform("x = 1, y = 1, group = levelBox") + " and more", "too long"},
           {"Monsters = MUS CAT", "unknown monster code CAT"},
           {"zoom = 1", "unknown key zoom"},
           {"slots = 6", "from 1 to 5"},
       }) {
    EXPECT_THAT(faultIn(head + line + "\n" + hatch + camp),
                testing::AllOf(testing::StartsWith("9: "), testing::HasSubstr(reason)));
  }
  EXPECT_EQ(faultIn(head + camp), "9: the layout has no hatch");
  EXPECT_EQ(faultIn(head + hatch), "9: the layout has no camp");
  EXPECT_EQ(faultIn(hatch + camp), "2: the key typeLevel is missing");
}

TEST(LevelFile, OfTwoCampsTheLaterCounts) {
  Arena game({.layout = {{Name::exit, 1500, 721, -1}}});
  EXPECT_EQ(game.count("exit"), 1);
  EXPECT_EQ(game.find("Exit").x, 1500);
}

TEST(LevelFile, AMalformedLevelIsLoggedAndTheGameReturnsToTheGrid) {
  const FixtureLevel broken("level_1_1", head + "slots = many\n");
  GameAt game("levels", broken.options());
  game.tapOn("cell1");
  game.until("loading");
  game.until("levels");
  EXPECT_THAT(game.output().log, testing::ElementsAre(testing::HasSubstr("level_1_1.level:9: ")));
}

}  // namespace
}  // namespace pellmire
