/*
 * Checks what a launch and direct saves leave in the SQLite files, and what happens when a file is
 * incomplete, damaged, locked or refuses a write. Most tests prepare a save, spoil or fill it
 * through SQL or the setters, run the game as far as the menu, and read the stored values back.
 * Cups are digits, one for each level, where 0 is an open level and 4 a locked one.
 */
#include "common/saved_state.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/prepared_save.h"

namespace pellmire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string bytesOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// The Driver is a temporary, so the game is already destroyed when launch returns and the caller
// reads the files.
void launch(const PreparedSave& save) { Driver(save.options()).until("menu"); }

TEST(SavedState, FirstLaunchWritesTheDefaultRows) {
  const PreparedSave save;
  // Removes the folder itself, so the launch has to create it as well as the databases.
  std::filesystem::remove_all(save.path());
  launch(save);

  const auto settings = [&](const std::string& condition) {
    // The condition is pasted in after WHERE, so "1" is true for each row and selects the whole
    // table.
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
  // Keys run through the worlds four levels at a time, as (world - 1) * 4 + level: key 5 is 2_1
  // and key 68 is 16 * 4 + 4, which is 17_4.
  EXPECT_THAT(save.sql("runner.db", "SELECT Level FROM levels WHERE Key IN (1, 4, 5, 68)"),
              ElementsAre("1_1", "1_4", "2_1", "17_4"));
  EXPECT_FALSE(save.saved.hasVoted());
}

TEST(SavedState, ALaterLaunchChangesNoByte) {
  // The save has to agree with itself, or the launch would correct it and change bytes. The cups
  // set below finish world 1 without being 1 throughout, which is the status 1 given here.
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
  save.setCups(2, "4");
  launch(save);
  EXPECT_EQ(save.stored(Setting::MUSIC), 1);
  EXPECT_EQ(save.saved.cups(1).at(7), Cup::locked);
  EXPECT_EQ(save.saved.cups(2).at(1), Cup::open);
}

TEST(SavedState, ALaunchRecomputesTheStatusOfFinishedWorlds) {
  // World 4 has its status but no finished cups, and shows that recomputing does not take a status
  // away. In the others, 1 throughout gives 2, a single 2 among them gives 1, and one level still
  // at 0 gives 0.
  const PreparedSave save{{Setting::WORLD4, 1}};
  save.setCups(1, "11111111111111111111");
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
  for (const Cup cup : {Cup::bronze, Cup::silver, Cup::bronze, Cup::lost}) {
    // The lost and the second bronze result come after silver and must not replace it, yet their
    // counters count: 4 results * 5 = 20.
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
  save.set(Setting::LANGUAGE, 7);
  // Loads into the same mirror again: the stored 7 matches no language, so the value from the
  // first load has to survive.
  save.saved.load(mirrors);
  EXPECT_EQ(mirrors.language(), Language::RUS);
}

TEST(SavedState, AWriteThatFailsHalfwayLeavesNothingBehind) {
  PreparedSave save;
  // ABORT undoes just the refused statement, not a transaction around it. SOUND must therefore not
  // stay changed on its own when LANGUAGE is refused.
  save.sql("settings.db",
           "CREATE TRIGGER refuse BEFORE UPDATE ON setup WHEN new.name = 'LANGUAGE' "
           "BEGIN SELECT raise(ABORT, 'refused'); END");
  Settings mirrors;
  mirrors.set(Setting::SOUND, 0);
  mirrors.set(Setting::LANGUAGE, 1);
  save.saved.saveSwitches(mirrors);
  EXPECT_EQ(save.stored(Setting::SOUND), 1);
  EXPECT_THAT(save.device.output.log, ElementsAre(HasSubstr("settings.db")));
}

TEST(SavedState, TheGameGoesOnWithADamagedOrLockedFileAndLeavesItAlone) {
  const PreparedSave save;
  const std::string rubbish(3000, 'x');
  std::ofstream(save.path() / "settings.db") << rubbish;
  save.setCups(1, "4");
  Database otherProgram(save.path() / "world1.db");
  // Takes the write lock while still letting others read. The cups must be set before this, and
  // the final SELECT still works while the lock is held.
  otherProgram.run("BEGIN IMMEDIATE");

  Driver game(save.options());
  game.open("levels");
  EXPECT_THAT(game.output().log, testing::Contains(HasSubstr("settings.db")));
  EXPECT_THAT(game.output().log, testing::Contains(HasSubstr("world1.db")));
  EXPECT_EQ(bytesOf(save.path() / "settings.db"), rubbish);
  // Level one stays locked here, although a launch that could write would have reopened it.
  EXPECT_THAT(save.sql("world1.db", "SELECT Level FROM levels WHERE Kubok <> 4"), IsEmpty());
}

}  // namespace
}  // namespace pellmire
