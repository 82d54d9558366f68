/*
 * Checks what SavedState and a launch do to the files on disk: the rows written at first, what is
 * repaired or recomputed, which results replace others, and how odd, failing or locked files are
 * treated. Typically a test prepares files through PreparedSave, lets a game or a SavedState act
 * on them, and reads the rows back. Cups are written as one digit per level, where 0 is open, 4 is
 * locked and 1 is gold.
 */
#include "saves/saved_state.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/arena.h"
#include "tools/bot/bot.h"
#include "tools/driver/report.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string bytesOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// The temporary game is destroyed at the end of this statement, so the files can be read right
// after it.
void launch(const PreparedSave& save) { Driver(save.options()).until("menu"); }

TEST(SavedState, FirstLaunchWritesTheDefaultRows) {
  const PreparedSave save;
  // The launch has to create the folder too, as PreparedSave had already made one.
  std::filesystem::remove_all(save.path());
  launch(save);

  const auto settings = [&](const std::string& condition) {
    return save.sql("settings.db",
                    "SELECT id||' '||name||' '||value FROM setup WHERE " + condition);
  };
  EXPECT_EQ(settings("1").size(), 47u);
  EXPECT_THAT(settings("value <> 0"), ElementsAre("1 MUSIC 1", "2 SOUND 1", "3 LANGUAGE 2"));
  EXPECT_THAT(settings("id IN (19, 29, 39, 42, 47)"),
              ElementsAre("19 FIRST 0", "29 WEAPON_PLATFORM 0", "39 MONSTER_RIP 0",
                          "42 MONSTER_PUMPKIN 0", "47 MONSTER_DEMON 0"));
  for (const char* world : {"world1.db", "world2.db", "world3.db", "world4.db"}) {
    EXPECT_THAT(save.sql(world, "SELECT group_concat(Kubok, '') FROM levels"),
                ElementsAre("04444444444444444444"));
  }
  EXPECT_THAT(save.sql("runner.db", "SELECT count(*) FROM levels WHERE Stars = 0"),
              ElementsAre("68"));
  // Keys run through four courses per monster: key 5 is 2_1, and key 68 is 16 * 4 + 4, so 17_4.
  EXPECT_THAT(save.sql("runner.db", "SELECT Level FROM levels WHERE Key IN (1, 4, 5, 68)"),
              ElementsAre("1_1", "1_4", "2_1", "17_4"));
  EXPECT_FALSE(save.saved.hasVoted());
}

TEST(SavedState, ALaterLaunchChangesNoByte) {
  // Values unlike the defaults, so a launch that wrote defaults would show. WORLD1 has to be 1,
  // the status a launch works out for a world finished but not all gold; a 0 would be rewritten.
  PreparedSave save{{Setting::SOUND, 0}, {Setting::WM, 77}, {Setting::WORLD1, 1}};
  save.setCups(1, "12312312312312312312");
  save.saved.saveStars(3, 2, 2);
  const auto files = [&] {
    std::map<std::filesystem::path, std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(save.path())) {
      contents[file] = bytesOf(file);
    }
    return contents;
  };
  const auto before = files();
  launch(save);
  EXPECT_TRUE(files() == before);
}

TEST(SavedState, ALaunchRestoresMissingRowsAndReopensLevelOne) {
  PreparedSave save;
  save.sql("settings.db", "DELETE FROM setup WHERE name = 'MUSIC'");
  save.sql("world1.db", "DELETE FROM levels WHERE Level = 7");
  // Locks level 1 of world 2, which the launch must open again.
  save.setCups(2, "4");
  launch(save);
  EXPECT_EQ(save.stored(Setting::MUSIC), 1);
  EXPECT_EQ(save.saved.cups(1).at(7), Cup::locked);
  EXPECT_EQ(save.saved.cups(2).at(1), Cup::open);
}

TEST(SavedState, ALaunchRecomputesTheStatusOfFinishedWorlds) {
  // World 4 is not finished here, yet its stored 1 must stay: a launch does not lower the status
  // of an unfinished world.
  const PreparedSave save{{Setting::WORLD4, 1}};
  save.setCups(1, "11111111111111111111");
  // All gold gives 2, a single 2 among the cups gives 1, and an unplayed last level leaves 0.
  save.setCups(2, "11111111121111111111");
  save.setCups(3, "11111111111111111110");
  launch(save);
  EXPECT_EQ(save.stored(Setting::WORLD1), 2);
  EXPECT_EQ(save.stored(Setting::WORLD2), 1);
  EXPECT_EQ(save.stored(Setting::WORLD3), 0);
  EXPECT_EQ(save.stored(Setting::WORLD4), 1);
}

TEST(SavedState, OnlyBetterResultsReplaceStoredOnesButCountersAlwaysAdd) {
  PreparedSave save;
  // Silver replaces bronze; the later bronze and the lost try do not replace silver. Four results
  // at 5 each make WM 20.
  for (const Cup cup : {Cup::bronze, Cup::silver, Cup::bronze, Cup::lost}) {
    save.saved.saveResult({.world = 1, .level = 1, .cup = cup, .counters = {{Setting::WM, 5}}});
  }
  EXPECT_EQ(save.saved.cups(1).at(1), Cup::silver);
  EXPECT_EQ(save.saved.cups(1).at(2), Cup::open);
  EXPECT_EQ(save.stored(Setting::FIRST), 1);
  EXPECT_EQ(save.stored(Setting::WM), 20);

  for (const int stars : {1, 3, 2}) save.saved.saveStars(2, 3, stars);
  EXPECT_EQ(save.saved.stars().at("2_3"), 3);
}

TEST(SavedState, AnUnknownLanguageLeavesTheMirrorAsItWas) {
  PreparedSave save{{Setting::LANGUAGE, 1}};
  Settings mirrors;
  save.saved.load(mirrors);
  // 7 is no known language, so the second load must leave what the first one set.
  save.set(Setting::LANGUAGE, 7);
  save.saved.load(mirrors);
  EXPECT_EQ(mirrors.language(), Language::RUS);
}

TEST(SavedState, APeekAtTheLanguageOpensOnlyRegularFilesAndReturnsAtOnce) {
  namespace fs = std::filesystem;
  enum class Stands { nothingOdd, pipe, pipeAtJournal, pipeAtWal, folderAtJournal, link };
  struct Case {
    Stands stands;
    Language read;
  };
  // Language 1 is stored in every case. RUS means it was read; ENG is what an untouched Settings
  // holds when the peek declines.
  const Case cases[] = {
      {Stands::nothingOdd, Language::RUS},      {Stands::pipe, Language::ENG},
      {Stands::pipeAtJournal, Language::ENG},   {Stands::pipeAtWal, Language::ENG},
      {Stands::folderAtJournal, Language::ENG}, {Stands::link, Language::ENG},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.stands));
    const PreparedSave save{{Setting::LANGUAGE, 1}};
    const TemporaryDirectory outside;
    const fs::path settings = save.path() / "settings.db";
    switch (each.stands) {
      case Stands::nothingOdd: break;
      case Stands::pipe:
        fs::remove(settings);
        ASSERT_EQ(mkfifo(settings.c_str(), 0644), 0);
        break;
      case Stands::pipeAtJournal:
        // SQLite opens -journal and -wal files by itself beside the database, and opening a pipe
        // can block until someone opens its other end.
        ASSERT_EQ(mkfifo((settings.string() + "-journal").c_str(), 0644), 0);
        break;
      case Stands::pipeAtWal:
        ASSERT_EQ(mkfifo((settings.string() + "-wal").c_str(), 0644), 0);
        break;
      case Stands::folderAtJournal: fs::create_directory(settings.string() + "-journal"); break;
      case Stands::link:
        // The database behind the link is sound, yet it must not be read through a link.
        fs::rename(settings, outside.path() / "settings.db");
        fs::create_symlink(outside.path() / "settings.db", settings);
        break;
    }
    Settings mirrors;
    SavedState::peekLanguage(save.path(), mirrors);  // rather than wait for good on a pipe
    EXPECT_EQ(mirrors.language(), each.read);
  }
}

TEST(SavedState, AWriteThatFailsHalfwayLeavesNothingBehindAndIsTriedAgain) {
  PreparedSave save;
  save.sql("settings.db", "ALTER TABLE setup RENAME TO old");
  // The check refuses LANGUAGE 1 alone, so saving SOUND 0 together with LANGUAGE 1 can write the
  // one and fail at the other; SOUND must then be rolled back.
  save.sql("settings.db",
           "CREATE TABLE setup (id INTEGER PRIMARY KEY, name text, "
           "value integer CHECK (name <> 'LANGUAGE' OR value <> 1))");
  save.sql("settings.db", "INSERT INTO setup SELECT * FROM old");
  Recorder device(nullptr);
  SavedState saved(save.path(), device);
  Settings mirrors;
  mirrors.set(Setting::SOUND, 0);
  mirrors.set(Setting::LANGUAGE, 1);
  saved.saveSwitches(mirrors);
  saved.markMet(Setting::MONSTER_TURTLE);
  saved.settle();
  saved.deliver();
  EXPECT_EQ(save.stored(Setting::SOUND), 1);
  EXPECT_EQ(save.stored(Setting::MONSTER_TURTLE), 0);  // which waits behind the failure
  EXPECT_THAT(device.output.log, Contains(HasSubstr("settings.db")));

  // Tried again by itself, with no other save.
  save.sql("settings.db", "DROP TABLE setup");
  save.sql("settings.db", "ALTER TABLE old RENAME TO setup");
  EXPECT_TRUE(keptSoon(saved));
  EXPECT_EQ(save.stored(Setting::SOUND), 0);
  EXPECT_EQ(save.stored(Setting::LANGUAGE), 1);
  EXPECT_EQ(save.stored(Setting::MONSTER_TURTLE), 1);
}

TEST(SavedState, AWinWhileAnotherProgramHoldsTheFileForASecondIsSaved) {
  Arena game({.head = "timeSpawn = 1000"});
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // A connection of its own, as SQLite connections must not be carried across a fork.
    Database held(game.save.path() / "world1.db");
    held.run("BEGIN EXCLUSIVE");
    (void)!write(ready[1], "x", 1);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    held.run("COMMIT");
    _exit(0);
  }
  char signal = 0;
  // Blocks until the child holds the lock, so that play goes on under it.
  ASSERT_EQ(read(ready[0], &signal, 1), 1);

  game.until([&] { return game.shows("btnNext"); });
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(keptSoon(game.app().saved));
  EXPECT_EQ(game.save.saved.cups(1)[7], Cup::gold);
  EXPECT_EQ(game.save.saved.cups(1)[8], Cup::open);
  EXPECT_THAT(game.output().log, IsEmpty());
  EXPECT_FALSE(describeState(game).contains("notice"));
}

TEST(SavedState, NoHomeInTheEnvironmentTakesTheUsersOwn) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* data = std::getenv("XDG_DATA_HOME");
  // Copied before unsetenv, which may invalidate what getenv returned; afterwards data serves only
  // to tell set from unset.
  const std::string dataHome = data ? data : "";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  const std::filesystem::path found = userDocuments();
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  if (data) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  EXPECT_EQ(found, std::filesystem::path(getpwuid(getuid())->pw_dir) / ".local/share/pellmire");
  EXPECT_THROW(documentsFolder(""), std::runtime_error);
}

}  // namespace
}  // namespace pellmire
