// A save that fails stays told, and a file put back behind the game loses no win.

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "tests/game/full_disk.h"
#include "tests/game/stalled_disk.h"
#include "tests/game_at.h"
#include "tests/prepared_save.h"
#include "tools/bot/bot.h"
#include "tools/driver/report.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// As a newer edition of the database library marks a file that this one may read but not write.
void markNewer(const fs::path& file) { std::fstream(file).seekp(18).put(3); }

std::string noticeOf(Driver& game) { return describeState(game).value("notice", ""); }
std::string detailOf(Driver& game) { return describeState(game).value("noticeDetail", ""); }

/// Ticks of a notice's stay, and a few more for it to fade.
constexpr int noticeTicks = Notice::standMilliseconds * 30 / 1000 + 30;

TEST(StaysTold, AFileThatMayNotBeWrittenIsToldWithEachWinThatItCannotKeep) {
  struct Case {
    const char* name;
    bool fromTheLaunch;
  };
  for (const Case& trouble :
       {Case{"made read-only while playing", false}, Case{"read-only from the launch", true}}) {
    SCOPED_TRACE(trouble.name);
    PreparedSave save;
    const fs::path world1 = save.path() / "world1.db";
    if (trouble.fromTheLaunch) markNewer(world1);
    GameAt game("menu", save);
    const std::string denied = game.app().translate(Txt::txtSaveFileDenied);
    if (trouble.fromTheLaunch) {
      EXPECT_EQ(noticeOf(game), denied);
      game.wait(noticeTicks);
      EXPECT_EQ(noticeOf(game), "");
    } else {
      markNewer(world1);
    }

    game.open("level_1_1");
    EXPECT_EQ(playLevel(game), Cup::gold);
    // The settings take the win's counters at once, and world1.db stays named meanwhile.
    for (int tick = 0; tick < 6 * 30; ++tick) {
      game.wait();
      ASSERT_EQ(noticeOf(game), denied) << "tick " << tick;
      ASSERT_THAT(detailOf(game), HasSubstr("world1.db"));
    }
    EXPECT_EQ(game.app().saved.unkept(), 1u);
    EXPECT_EQ(save.stored(Setting::FIRST), 1);
    EXPECT_EQ(save.saved.cups(1)[1], Cup::open);
  }
}

TEST(StaysTold, AFilePutBackBehindTheGameGetsItsWinsBackAtTheEnd) {
  enum class Back { restoredFromABackup, renamedAwayAndBack };
  for (const Back back : {Back::restoredFromABackup, Back::renamedAwayAndBack}) {
    SCOPED_TRACE(back == Back::restoredFromABackup ? "restored from a backup" : "renamed back");
    PreparedSave save;
    const fs::path world1 = save.path() / "world1.db";
    const fs::path aside = save.path().string() + ".aside";
    {
      GameAt game("menu", save);
      if (back == Back::restoredFromABackup) fs::copy_file(world1, aside);  // before any win
      game.open("level_1_1");
      EXPECT_EQ(playLevel(game), Cup::gold);
      game.wait();
      // A sync client takes the file away; the next win makes it afresh.
      if (back == Back::renamedAwayAndBack) fs::rename(world1, aside);
      game.open("level_1_2");
      EXPECT_EQ(playLevel(game), Cup::gold);
      game.wait();
      if (back == Back::restoredFromABackup) {
        fs::copy_file(aside, world1, fs::copy_options::overwrite_existing);
      } else {
        fs::rename(aside, world1);
      }
      ASSERT_NE(save.saved.cups(1)[2], Cup::gold);  // the older file is back
      game.quit();
    }
    const std::map<int, Cup> cups = save.saved.cups(1);
    EXPECT_EQ(cups.at(1), Cup::gold);
    EXPECT_EQ(cups.at(2), Cup::gold);
    EXPECT_EQ(cups.at(3), Cup::open);
  }
}

TEST(StaysTold, AFileThatNeverOpensHoldsUpNeitherTheLaunchNorTheQuit) {
  using Clock = std::chrono::steady_clock;
  using namespace std::chrono_literals;
  PreparedSave save;
  const StalledDisk disk("/world1.db");
  const Clock::time_point launched = Clock::now();
  GameAt game("menu", save);
  EXPECT_LT(Clock::now() - launched, 10s);
  EXPECT_EQ(noticeOf(game), game.app().translate(Txt::txtSaveStalled));
  EXPECT_THAT(detailOf(game), HasSubstr("world1.db"));
  game.open("levels", "1");
  EXPECT_EQ(game.countShown("lock"), levelsPerWorld);  // known as nothing until it answers

  game.open("level_1_1");
  EXPECT_EQ(playLevel(game), Cup::gold);
  const Clock::time_point quit = Clock::now();
  const std::string lost = game.app().endSaves();
  EXPECT_LT(Clock::now() - quit, 5s);
  EXPECT_THAT(lost, HasSubstr("world1.db"));
  EXPECT_EQ(save.stored(Setting::FIRST), 1);  // what the other files hold is kept
  EXPECT_EQ(disk.stalled(), 1);
}

TEST(StaysTold, AFreshFileThatTheDiskRefusedIsNotToldAsChangedByAnotherProgram) {
  FullDisk disk;
  PreparedSave save;
  save.setCups(1, "20");  // so that a fresh file differs from what was stored
  GameAt game("menu", save);
  std::vector<SaveTrouble> told;
  game.app().saved.onTrouble = [&](SaveTrouble trouble, const std::vector<fs::path>&) {
    told.push_back(trouble);
  };
  std::ofstream(save.path() / "world1.db") << std::string(5000, '?');
  disk.fill();
  game.app().saved.saveResult({.world = 1, .level = 2, .cup = Cup::gold});
  game.wait();
  disk.makeRoom();
  EXPECT_TRUE(keptSoon(game.app().saved));
  EXPECT_EQ(save.saved.cups(1)[1], Cup::silver);
  EXPECT_EQ(save.saved.cups(1)[2], Cup::gold);
  EXPECT_THAT(told, testing::Not(testing::Contains(SaveTrouble::restored)));
  EXPECT_THAT(told, testing::Contains(SaveTrouble::keptAside));
}

/// The threads of this process.
std::size_t threads() {
  return static_cast<std::size_t>(std::ranges::distance(fs::directory_iterator("/proc/self/task")));
}

TEST(StaysTold, OnceTheSavesHaveSettledNoThreadOfTheirsRunsThoughAFileWaits) {
  PreparedSave save;
  GameAt game("menu", save);
  const std::size_t before = threads();
  Database other(save.path() / "world1.db");
  other.run("BEGIN EXCLUSIVE");
  game.app().saved.saveResult({.world = 1, .level = 1, .cup = Cup::gold});
  game.wait(10);  // each tick lets them settle
  EXPECT_EQ(game.app().saved.unkept(), 1u);
  EXPECT_EQ(threads(), before);  // so that a fork takes the whole game
}

}  // namespace
}  // namespace pellmire
