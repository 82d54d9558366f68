/*
 * Checks the level parser on text alone, and then the game's handling of bad level files on disk.
 * The text tests build on head, hatch and camp, joined in varying order, so the line number that
 * each fault must carry follows from how many lines come before it. The disk tests put a bad file
 * where the game looks for level 1_1, tap its cell, and expect one log entry and a return to the
 * grid.
 */
#include <sys/stat.h>

#include <functional>

#include "levels/scanner.h"
#include "tests/arena.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

const std::string head =
    "typeLevel = day\nwidth = 1800\nheight = 1000\ntimeSpawn = 1000\nlifeEXIT = 3\nGAVNO = 0\n"
    "slots = 1\nMonsters = MUS ZERO\n";
const std::string hatch =
    "Vihod = objects.newVihod({ x = 210, y = 170, xScale=1, group = OtherGroup })\n";
const std::string camp =
    "Exit = objects.newExit({ x = 1530, y = 721, xScale=-1, yScale=1, group =  levelBox })\n";

// Gives "none" for a level that parses. Only Malformed is caught, so any other exception fails the
// test that called.
std::string faultIn(const std::string& text) {
  try {
    parseLevel(text, Mode::defense);
  } catch (const Malformed& fault) {
    return fault.what();
  }
  return "none";
}

// Reading and writing back must give the same characters, including digits such as
// 249.99998474121, the form 1e-05 and the uneven spaces after "group =".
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
    // The reader takes a line without its line end, while the writer adds one.
    EXPECT_EQ(writePlacement(readPlacement(line.substr(0, line.size() - 1), mode), mode), line);
  }
}

TEST(LevelFile, AFaultIsNamedWithItsLine) {
  const auto platform = [](const std::string& keys) {
    return "p = objects.newPlatform({ " + keys + " })";
  };
  // The values nan and 1e30 are here because a number parser may accept both, though neither is a
  // usable position.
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
    // The bad line comes right after head, and a valid hatch and camp follow, so that nothing else
    // is wrong with the level.
    EXPECT_THAT(faultIn(head + line + "\n" + hatch + camp),
                testing::AllOf(testing::StartsWith("9: "), testing::HasSubstr(reason)));
  }
  EXPECT_EQ(faultIn(head + camp), "9: the layout has no hatch");
  EXPECT_EQ(faultIn(head + hatch), "9: the layout has no camp");
  EXPECT_EQ(faultIn(hatch + camp), "2: the key typeLevel is missing");
}

TEST(LevelFile, AByteOrderMarkAndEveryKindOfLineEndReadAsText) {
  const std::string plain = head + hatch + "\n# a comment\n" + camp;
  const auto lineEnds = [&](std::string_view end) {
    std::string text;
    for (const char c : plain) text += c == '\n' ? std::string(end) : std::string(1, c);
    return text;
  };
  const std::string expected = layoutText(parseLevel(plain, Mode::defense).layout, Mode::defense);
  for (const std::string& text : {"\xEF\xBB\xBF" + plain, lineEnds("\r\n"), lineEnds("\r"),
                                  "\xEF\xBB\xBF" + lineEnds("\r")}) {
    EXPECT_EQ(layoutText(parseLevel(text, Mode::defense).layout, Mode::defense), expected);
  }
  // Lone carriage returns must count as line ends too: 8 lines of head, the hatch on 9, a blank on
  // 10, the comment on 11, the camp on 12 and the bad slots on 13.
  EXPECT_EQ(faultIn(lineEnds("\r") + "slots = 9\r"),
            "13: the value must be a whole number from 1 to 5");
}

TEST(LevelFile, HostileFilesAreRefusedAtOnceAndTheNextLevelStillOpens) {
  // The text is captured by value, because the argument is often a temporary that is gone before
  // the returned function runs.
  const auto write = [](const std::string& text) {
    return [text](const fs::path& file) { std::ofstream(file) << text; };
  };
  const auto repeated = [](const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
  };
  const std::string arrow =
      "right = objects.newArrow({ x = 650, y = 570, dir='right', group =  ArrowGroup })\n";
  const std::string row =
      "platform = objects.newPlatform({ x = 150, y = 450, blocks=12, plast=1, group =  levelBox "
      "})\n";
  const std::vector<std::tuple<std::string, std::function<void(const fs::path&)>, std::string>>
      cases{
          {"a named pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
           ":0: it is no regular file"},
          {"a link to an endless device",
           [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
           ":0: it is no regular file"},
          {"a directory", [](const fs::path& file) { fs::create_directory(file); },
           ":0: it is no regular file"},
          {"a file too large", write(head + hatch + camp + "#" + std::string(1 << 20, ' ')),
           ":0: a level holds at most 1048576 bytes"},
          {"too many placements", write(head + hatch + camp + repeated(arrow, 999)),
           ":1009: a level holds at most 1000 placements"},
          {"too many blocks", write(head + hatch + camp + repeated(row, 251)),
           ":261: a level holds at most 3000 blocks in all"},
          {"a hatch far out",
           write(
               head + camp +
               "Vihod = objects.newVihod({ x = 100000, y = 170, xScale=1, group = OtherGroup })\n"),
           ":10: the vihod at 100000, 170 lies outside the level, 0 to 1800 by 0 to 1000"},
          {"a camp far out",
           write(head + hatch +
                 "Exit = objects.newExit({ x = -90000, y = -90000, xScale=1, yScale=1, group =  "
                 "levelBox })\n"),
           ":10: the exit at -90000, -90000 lies outside the level"},
          {"a row past the right wall",
           write(head + hatch + camp +
                 "platform = objects.newPlatform({ x = 1750, y = 450, blocks=2, plast=1, group =  "
                 "levelBox })\n"),
           ":11: the platform at 1750, 450 lies outside the level"},
      };
  for (const auto& [form, make, fault] : cases) {
    SCOPED_TRACE(form);
    // A good level 1_2 shares the folder with the bad 1_1, to show that a refusal does not spoil
    // the next level and to give a time to compare with.
    FixtureLevel next("level_1_2", head + hatch + camp);
    const fs::path file = levelPath({.levels = next.options().levels}, {Mode::defense, 1, 1});
    make(file);
    // One digit for each of the two levels, so that both cells can be tapped.
    next.save.setCups(1, "00");

    GameAt game("levels", next.options());
    // Counts only from the loading screen on, which leaves out the time that the tap itself takes.
    const auto ticksToOpen = [&](const char* cell, std::string_view scene) {
      game.tapOn(cell);
      game.until("loading");
      return game.until([&] { return game.scene() == scene; });
    };
    const int refused = ticksToOpen("cell1", "levels");
    // Exactly one entry, which names the full path directly followed by the line and the reason.
    EXPECT_THAT(game.output().log, testing::ElementsAre(testing::HasSubstr(file.string() + fault)));
    game.until("levels");
    // A refusal takes no longer than a good level takes to open.
    EXPECT_LE(refused, ticksToOpen("cell2", "level_1_2"));
  }
}

TEST(LevelFile, OfTwoCampsTheLaterCounts) {
  // The one camp that remains must stand where this layout puts it.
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
