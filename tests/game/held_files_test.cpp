/*
 * Takes exclusive SQLite locks on the save files through connections of its own while a game runs
 * on them. The game has to stay playable from memory, tell the player with a notice, and write the
 * waiting results once the lock is gone or name what was lost. A Hold's lifetime is the length of
 * the lock, so where one is made and released decides what a test shows.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <list>
#include <sstream>
#include <thread>

#include "tests/game_at.h"
#include "tools/bot/bot.h"
#include "tools/driver/report.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::array saveFiles{"settings.db", "world1.db", "world2.db",
                               "world3.db",   "world4.db", "runner.db"};

/// Another program's hold on save files, as long as it lives.
class Hold {
 public:
  Hold(const PreparedSave& save, std::initializer_list<const char*> files) {
    // BEGIN EXCLUSIVE takes the lock at once rather than at the first write. It lasts while the
    // connection stays open, so the connections are kept in held_.
    for (const char* file : files) held_.emplace_back(save.path() / file).run("BEGIN EXCLUSIVE");
  }
  explicit Hold(const PreparedSave& save) {
    for (const char* file : saveFiles)
      held_.emplace_back(save.path() / file).run("BEGIN EXCLUSIVE");
  }
  void letGo() { held_.clear(); }

 private:
  std::list<Database> held_;
};

std::string noticeOf(Driver& game) { return describeState(game).value("notice", ""); }

/// From the grid, the first level won and back to the grid; gives the wall time that took.
Clock::duration winTheFirstLevel(Driver& game) {
  const auto start = Clock::now();
  game.tapOn("cell1");
  game.until("level_1_1");
  EXPECT_EQ(playLevel(game), Cup::gold);
  game.tapOn("btnMenu");
  game.until("levels");
  return Clock::now() - start;
}

TEST(HeldFiles, HoldUpNoFrameAndTheWinIsKeptSoonAfterTheyAreLetGo) {
  // The same level is timed first with no file held, so the limit below is relative to this
  // machine's speed.
  PreparedSave free;
  free.setCups(1, "320");
  GameAt unheld("menu", free);
  unheld.open("levels", "1");
  const Clock::duration freely = winTheFirstLevel(unheld);

  PreparedSave save;
  save.setCups(1, "320");
  GameAt game("menu", save);
  game.open("levels", "1");
  Hold hold(save);
  game.open("levels", "1");  // built again while every file is held
  EXPECT_THAT(game.framesOf("cup"), ElementsAre(3, 2));
  // Of "320", levels 1 and 2 have cups and level 3 is open, so three cells show no lock.
  EXPECT_EQ(game.countShown("lock"), levelsPerWorld - 3);
  const Clock::duration held = winTheFirstLevel(game);
  EXPECT_LT(held, freely + std::chrono::seconds(2));
  fmt::print("a level won from the grid and back: {} ms with every file held, {} ms with none\n",
             std::chrono::duration_cast<std::chrono::milliseconds>(held).count(),
             std::chrono::duration_cast<std::chrono::milliseconds>(freely).count());
  // The first cup goes from frame 3 to 1 while the files are still held, so the grid cannot have
  // read it from them.
  EXPECT_THAT(game.framesOf("cup"), ElementsAre(1, 2));
  // Told once the files have been held for longer than a moment.
  EXPECT_TRUE(within(game, std::chrono::seconds(5),
                     [&] { return noticeOf(game) == game.app().translate(Txt::txtSaveLocked); }));

  // No other save point comes.
  hold.letGo();
  EXPECT_TRUE(
      within(game, std::chrono::seconds(5), [&] { return game.app().saved.unkept() == 0; }));
  EXPECT_EQ(save.saved.cups(1)[1], Cup::gold);
  EXPECT_EQ(save.stored(Setting::FIRST), 1);
}

TEST(HeldFiles, AWorldHeldSinceBeforeTheLaunchShowsLockedThenItsProgressByItself) {
  PreparedSave save;
  save.setCups(1, "1210");
  Hold hold(save, {"world1.db"});
  GameAt game("menu", save);
  game.open("levels", "1");
  // Nothing could be read, so even level 1, won in the file, has a lock.
  EXPECT_EQ(game.findAll("lock").size(), std::size_t{levelsPerWorld});
  EXPECT_EQ(noticeOf(game), game.app().translate(Txt::txtSaveUnread));

  hold.letGo();
  EXPECT_TRUE(within(game, std::chrono::seconds(5), [&] { return game.has("cup"); }));
  EXPECT_THAT(game.framesOf("cup"), ElementsAre(1, 2, 1));
  // "1210" is three cups and an open fourth level: four cells without a lock, and cell4 can be
  // entered.
  EXPECT_EQ(game.countShown("lock"), levelsPerWorld - 4);
  game.tapOn("cell4");
  game.until("loading");
}

TEST(HeldFiles, WhatWaitsIsWrittenAtTheEndOrNamedOnTheConsole) {
  PreparedSave save;
  std::ostringstream console;
  std::optional<Hold> world;  // beyond the game's end
  {
    Driver game({.documents = save.path(), .console = &console});
    game.open("level_1_1");
    Hold settings(save, {"settings.db"});
    world.emplace(save, std::initializer_list<const char*>{"world1.db"});
    EXPECT_EQ(playLevel(game), Cup::gold);
    // Let go before the quit, so this write can still go through; world1.db stays held until the
    // game is gone, and its win is lost.
    settings.letGo();
    game.quit();
  }
  world.reset();
  EXPECT_EQ(save.stored(Setting::FIRST), 1);
  EXPECT_GT(save.stored(Setting::KILL_MUSHROOM), 0);
  EXPECT_EQ(save.saved.cups(1)[1], Cup::open);  // still held at the end
  EXPECT_THAT(console.str(), HasSubstr((save.path() / "world1.db").string() +
                                       ": what the game could not write to it is lost"));
}

}  // namespace
}  // namespace pellmire
