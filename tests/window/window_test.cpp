/*
 * Runs the real program on an X display and checks what it does with input, signals, window size
 * and bad arguments. In the first two tests a step pairs xdotool arguments for the real window
 * with a function that does the same to a twin driven in-process, so both halves have to be
 * changed together. The last two start the program directly and read its output and exit status.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include "tests/prepared_save.h"
#include "tests/window/real_game.h"

namespace pellmire {
namespace {

using testing::HasSubstr;

// The step sends no input; the twin alone is advanced, to the menu and 100 ticks beyond.
void awaitMenu(RealGame& game) {
  game.step("", [&] {
    game.twin().until("menu");
    game.twin().wait(100);
  });
}

void pressEscape(RealGame& game) {
  game.step("key Escape", [&] { game.twin().back(); });
}

TEST(RealWindow, MouseWheelKeysAndFocusSteerALevel) {
  const PreparedSave save;
  save.setCups(1, "1111110");
  RealGame game(save.path());
  Driver& twin = game.twin();
  awaitMenu(game);
  for (const char* button : {"start", "btnDefense", "world1", "cell7"}) game.click(button);
  ASSERT_EQ(twin.scene(), "level_1_7");

  pressEscape(game);
  pressEscape(game);

  // The zoom and the drag go as far as the level lets them, so it does no harm to repeat them.
  const Vec2 from{900, 500};
  const Vec2 via{850, 500};
  const Vec2 to{10, 10};
  // Button 5 is the wheel turned down in X, so 20 clicks of it match the twin's 20 notches of -1.
  game.step(RealGame::pointAt(from) + " click --repeat 20 --delay 5 5", [&] {
    for (int notch = 0; notch < 20; ++notch) twin.wheel(from, -1);
    twin.wait();
  });
  game.step(fmt::format("{} mousedown 1 {} {} mouseup 1", RealGame::pointAt(from),
                        RealGame::pointAt(via), RealGame::pointAt(to)),
            [&] {
              twin.down(1, from);
              twin.move(1, via);
              twin.move(1, to);
              twin.up(1, to);
              twin.wait();
            });

  // A level that has been started pauses when the focus goes to the root window.
  game.step(RealGame::pointAt(CENTRE) + " click 1 search --maxdepth 0 --name '' windowfocus", [&] {
    twin.tap(CENTRE);
    twin.suspend();
  });
  game.focus();
  twin.resume();
  game.click("btnMenu");

  game.process().signal(SIGTERM);
  EXPECT_EQ(game.process().wait(), 0);
}

TEST(RealWindow, TheKeyboardSteersACourse) {
  const PreparedSave save{{Setting::MONSTER_MUSHROOM, 1}, {Setting::MONSTER_EGIK, 1}};
  RealGame game(save.path());
  Driver& twin = game.twin();
  awaitMenu(game);
  for (const char* button : {"start", "btnRunner", "cell3", "btnLevelOne"}) game.click(button);
  ASSERT_EQ(twin.scene(), "runner_3_1");

  // The jump button swells while its key is held, but only once the runner is out. The click
  // starts the course, and starts it again should the runner have died meanwhile.
  twin.tap(CENTRE);
  twin.until([&] { return twin.has("egik"); });
  // Releasing the key first makes the press a new one even if the step is repeated with the key
  // still down.
  game.step(
      RealGame::pointAt(CENTRE) + " click 1 keyup space keydown space",
      [&] { twin.key(Key::space, true); }, RealGame::Change::fleeting);

  game.process().signal(SIGINT);
  EXPECT_EQ(game.process().wait(), 0);
}

TEST(RealWindow, IsNoLargerThanTheDisplay) {
  const TemporaryDirectory documents;
  const VirtualDisplay display({600, 480});
  Process game(display.on(gameCommand(documents.path()) + " --size 5000x5000 2>&1"));
  // With --sync the search waits for a visible window, so the size is not asked for too early.
  Process geometry(
      display.on("xdotool search --sync --onlyvisible --name Pellmire getwindowgeometry --shell"));
  std::vector<std::string> lines;
  // An empty line ends the loop, as readLine() also gives one when the output is over.
  for (std::string line; !(line = geometry.readLine()).empty();) lines.push_back(line);
  EXPECT_THAT(lines, testing::IsSupersetOf({"WIDTH=600", "HEIGHT=480"}));

  // The signal comes before the reads, so that the game ends and the second read finds the end of
  // its output instead of waiting.
  game.signal(SIGTERM);
  EXPECT_EQ(game.readLine(),
            "the window of 5000x5000 is cut to the display's usable area: 600x480");
  EXPECT_EQ(game.readLine(), "");
  EXPECT_EQ(game.wait(), 0);
}

TEST(Program, NamesWhatIsWrongInOneLineAndFails) {
  const TemporaryDirectory documents;
  // The last case has no bad argument: with both display variables unset, it is the missing
  // display that has to be named. The others run without a display too, yet must name their
  // argument.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"--loud", "--loud"}, {"--size 960", "--size"}, {"--size 0x640", "--size"}, {"", "display"}};
  for (const auto& [arguments, culprit] : cases) {
    Process game("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                 gameCommand(documents.path()) + " 2>&1 " + arguments);
    EXPECT_THAT(game.readLine(), HasSubstr(culprit));
    EXPECT_EQ(game.readLine(), "");
    EXPECT_EQ(game.wait(), 1);
  }
}

}  // namespace
}  // namespace pellmire
