// What the game knows is what the files hold once they can be written, whatever befalls them.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/game_at.h"
#include "tests/prepared_save.h"
#include "tools/driver/report.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Each trouble told, with the files or folder named.
struct Told {
  SaveTrouble trouble;
  std::vector<fs::path> where;
  // Compares the trouble and then the paths in order, so an expected list has to name the files in
  // the order in which they are told.
  bool operator==(const Told&) const = default;
};

// Adds to the handler instead of replacing it. The capture of tell is evaluated before the
// assignment, so it holds the previous handler, which still runs first; tests that check the
// notice rely on that. The list is captured by reference, so troubles land in the caller's own
// vector.
std::vector<Told>& listen(Driver& game, std::vector<Told>& told) {
  game.app().saved.onTrouble = [&, tell = game.app().saved.onTrouble](
                                   SaveTrouble trouble, const std::vector<fs::path>& where) {
    tell(trouble, where);
    told.push_back({trouble, where});
  };
  return told;
}

TEST(WhatIsKnown, AFileEmptiedRemovedOrReplacedWhileTheGameRunsGetsEveryRowBack) {
  enum class Befell { emptied, removed, replaced };
  for (const Befell befell : {Befell::emptied, Befell::removed, Befell::replaced}) {
    SCOPED_TRACE(static_cast<int>(befell));
    PreparedSave save;
    // Stored before the launch, so that the game has these stars in memory. Once the file is
    // emptied or removed, they can come back only from there.
    save.saved.saveStars(2, 1, 3);
    save.saved.saveStars(3, 1, 2);
    GameAt game("menu", save);
    std::vector<Told> told;
    listen(game, told);
    const fs::path runner = save.path() / "runner.db";
    switch (befell) {
      // Emptying keeps the same file under the name, while removing unlinks it, and a handle
      // opened earlier would go on pointing at the unlinked one. Replacing puts a valid file
      // there, with a star on 5_1 that this game never read and that has to be gone afterwards.
      case Befell::emptied: fs::resize_file(runner, 0); break;
      case Befell::removed: fs::remove(runner); break;
      case Befell::replaced:
        fs::remove(runner);
        FreshState(save.path()).saveStars(5, 1, 1);
        break;
    }
    // Only 1_1 is saved here, yet the stars of 2_1 and 3_1 must return with it: the repair writes
    // back all that is known, not just the new row.
    game.app().saved.saveStars(1, 1, 1);
    game.wait(1);
    const std::map<std::string, int> stars = save.saved.stars();
    EXPECT_EQ(stars.at("1_1"), 1);
    EXPECT_EQ(stars.at("2_1"), 3);
    EXPECT_EQ(stars.at("3_1"), 2);
    EXPECT_EQ(stars.at("5_1"), 0);
    EXPECT_THAT(told, ElementsAre(Told{SaveTrouble::restored, {runner}}));
  }
}

// Opening follows links, so for a link these are the bytes of its target. A file that cannot be
// opened reads as empty instead of failing.
std::string contentsOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

TEST(WhatIsKnown, WhatStandsAtAWorldsNameOrBesideItAndIsNotTheGamesIsSetAsideAndTheWinKept) {
  // The first three stand at the world's own name, the other four at the names that SQLite gives
  // to its side files.
  enum class Stands {
    linkToAnotherProgram,
    linkToAnotherGame,
    anotherProgram,
    pipeAtJournal,
    pipeAtWal,
    folderAtJournal,
    linkAtJournal
  };
  struct Case {
    Stands stands;
    const char* name;  ///< What is set aside.
    SaveTrouble told;
  };
  const Case cases[] = {
      {Stands::linkToAnotherProgram, "world1.db", SaveTrouble::setAside},
      {Stands::linkToAnotherGame, "world1.db", SaveTrouble::setAside},
      {Stands::anotherProgram, "world1.db", SaveTrouble::setAside},
      {Stands::pipeAtJournal, "world1.db-journal", SaveTrouble::keptAside},
      {Stands::pipeAtWal, "world1.db-wal", SaveTrouble::keptAside},
      {Stands::folderAtJournal, "world1.db-journal", SaveTrouble::keptAside},
      {Stands::linkAtJournal, "world1.db-journal", SaveTrouble::keptAside},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.stands));
    PreparedSave save;
    // The digit 3 is read back below as a bronze cup on level 1, and the other folder's 2 as
    // silver, so a cup taken from the wrong file would show.
    save.setCups(1, "3");
    const PreparedSave other;  // another game's folder, or another program's
    other.setCups(1, "2");
    const fs::path world = save.path() / "world1.db";
    const fs::path journal = world.string() + "-journal";
    const fs::path othersFile = other.path() / "notes.db";
    // Makes a well-formed database, which opens without error; only its table shows that it does
    // not belong to the game.
    const auto makeOthers = [](const fs::path& file) {
      Database notes(file);
      notes.run("CREATE TABLE notes (note text)");
      notes.run("INSERT INTO notes VALUES ('mine')");
    };
    fs::path untouched = othersFile;  // what must keep its bytes
    switch (each.stands) {
      case Stands::linkToAnotherProgram:
        makeOthers(othersFile);
        fs::remove(world);
        fs::create_symlink(othersFile, world);
        break;
      case Stands::linkToAnotherGame:
        // The target is a genuine world file of the same form, so its contents cannot give it
        // away. The game has to notice the link itself, or it would write its gold cup into the
        // other game's save.
        untouched = other.path() / "world1.db";
        fs::remove(world);
        fs::create_symlink(untouched, world);
        break;
      case Stands::anotherProgram:
        fs::remove(world);
        makeOthers(world);
        untouched = world;
        break;
      // Opening a pipe to read normally blocks until someone writes to it, so a launch that simply
      // opened this name could hang.
      case Stands::pipeAtJournal: ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0); break;
      case Stands::pipeAtWal: ASSERT_EQ(mkfifo((world.string() + "-wal").c_str(), 0644), 0); break;
      case Stands::folderAtJournal: fs::create_directory(journal); break;
      case Stands::linkAtJournal:
        std::ofstream(othersFile) << "another program's";
        fs::create_symlink(othersFile, journal);
        break;
    }
    // Taken before the launch, to compare with the bytes afterwards. In the pipe and folder cases
    // notes.db is never made, so the check has weight only for the links and the foreign database.
    const std::string before = contentsOf(untouched);

    // A plain Driver, because GameAt opens its screen in the constructor, and troubles told on the
    // way to the menu would come before the listener is in place.
    Driver game(save.options());
    std::vector<Told> told;
    listen(game, told);
    game.open("menu");
    game.app().saved.saveResult({.world = 1, .level = 2, .cup = Cup::gold});
    ASSERT_TRUE(keptSoon(game.app().saved));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(save.path())) {
      // What follows the prefix is not fixed, so the entry is searched for. The prefix of
      // world1.db does not match an aside of world1.db-journal, which has a hyphen where the dot
      // would be.
      if (entry.path().filename().string().starts_with(std::string(each.name) + ".damaged-")) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(told, ElementsAre(Told{each.told, {aside[0]}}));
    // Looks at the name without following it, so a link left in place would fail here even if it
    // led to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(world)));
    const std::map<int, Cup> cups = save.saved.cups(1);
    // What a world set aside held is not the game's; what stood beside one was not its cups.
    EXPECT_EQ(cups.at(1), each.told == SaveTrouble::setAside ? Cup::open : Cup::bronze);
    EXPECT_EQ(cups.at(2), Cup::gold);
    // A foreign database that stood at the world's name has moved, so its bytes are sought under
    // the new name; a link's target must be unchanged where it was.
    EXPECT_TRUE(contentsOf(untouched == world ? aside[0] : untouched) == before);
    EXPECT_EQ(other.saved.cups(1).at(1), Cup::silver);
  }
}

TEST(WhatIsKnown, SettingsHeldSinceTheLaunchKeepTheStoredChoicesAndShowThemOnceRead) {
  PreparedSave save{{Setting::LANGUAGE, 1}, {Setting::MUSIC, 0}};
  // Optional, so that reset() can close the connection in mid-test and with it give up the
  // exclusive lock.
  std::optional<Database> other(save.path() / "settings.db");
  other->run("BEGIN EXCLUSIVE");
  GameAt game("menu", save);
  EXPECT_EQ(game.app().settings.language(), Language::ENG);  // not known yet
  game.tapOn("btnSettings");
  game.wait(25);
  game.tapOn("btnSound");  // the one choice that the player makes meanwhile
  game.tapOn("start");
  game.until("games");  // which saves the switches that the player has changed
  game.open("menu");
  other.reset();
  // Once the file can be read, two sources are merged: language and music come from the file,
  // while sound keeps what the player chose meanwhile. The English shown until then must not be
  // written over the stored 1.
  ASSERT_TRUE(within(game, std::chrono::seconds(5),
                     [&] { return game.app().settings.language() == Language::RUS; }));
  EXPECT_FALSE(game.app().settings.on(Setting::SOUND));
  EXPECT_FALSE(game.app().settings.on(Setting::MUSIC));
  // Taking in the late settings must not throw the player out of the current screen.
  EXPECT_EQ(game.scene(), "menu");
  game.wait(15);
  EXPECT_EQ(game.app().notice.text(), std::nullopt);  // which said that the file was held
  EXPECT_TRUE(keptSoon(game.app().saved));
  EXPECT_EQ(save.stored(Setting::LANGUAGE), 1);
  EXPECT_EQ(save.stored(Setting::SOUND), 0);
  EXPECT_EQ(save.stored(Setting::MUSIC), 0);
}

TEST(WhatIsKnown, TheFolderRemovedOrMovedWhileTheGameRunsIsMadeAgainLockedAndRefilled) {
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "removed");
    PreparedSave save;
    // A folder inside the prepared one, so that it can be deleted or renamed while its parent
    // stays.
    const fs::path folder = save.path() / "saves";
    fs::create_directory(folder);
    GameAt game("menu", {.documents = folder});
    game.app().saved.saveResult({.world = 1, .level = 1, .cup = Cup::silver});
    game.wait(1);
    std::vector<Told> told;
    listen(game, told);
    if (moved) {
      // After a rename, open files remain usable under the new place, so writes could go on
      // succeeding there while the expected folder is missing.
      fs::rename(folder, save.path() / "elsewhere");
    } else {
      fs::remove_all(folder);
    }
    // No save is made between the loss and this wait: the game has to notice the missing folder by
    // itself.
    game.wait(2);
    EXPECT_THAT(told, ElementsAre(Told{SaveTrouble::folderRemade, {folder}}));
    // A second game on the folder must be refused, which shows that the new folder is locked as
    // the old one was.
    EXPECT_THROW(Driver second({.documents = folder}), FolderRefused);
    const std::map<int, Cup> cups = FreshState(folder).cups(1);
    EXPECT_EQ(cups.at(1), Cup::silver);
    EXPECT_EQ(cups.at(2), Cup::open);
  }
}

TEST(WhatIsKnown, AFolderThatIsALinkToNothingIsMadeAndLockedOrRefused) {
  PreparedSave save;
  const fs::path link = save.path() / "link";
  // Neither made nor here exists yet, so the launch has to create both levels behind the link.
  fs::create_directory_symlink(save.path() / "made" / "here", link);
  GameAt game("menu", {.documents = link});
  EXPECT_TRUE(fs::exists(save.path() / "made" / "here" / "settings.db"));
  EXPECT_THROW(Driver second({.documents = link}), FolderRefused);

  const fs::path nowhere = save.path() / "nowhere";
  // This target lies beneath settings.db, which is a file, and no folder can be made inside a
  // file.
  fs::create_directory_symlink(save.path() / "settings.db" / "here", nowhere);
  EXPECT_THROW(Driver refused({.documents = nowhere}), FolderRefused);
}

TEST(WhatIsKnown, EveryHeldFileIsNamedAndTheOthersAreToldAgainWhenOneIsFree) {
  PreparedSave save;
  GameAt game("menu", save);
  std::vector<Told> told;
  listen(game, told);
  const fs::path world = save.path() / "world1.db";
  const fs::path settings = save.path() / "settings.db";
  std::optional<Database> holdWorld(world);
  std::optional<Database> holdSettings(settings);
  holdWorld->run("BEGIN EXCLUSIVE");
  holdSettings->run("BEGIN EXCLUSIVE");
  // One result touches both held files: the cup belongs to world1.db, the counter to settings.db.
  game.app().saved.saveResult(
      {.world = 1, .level = 1, .cup = Cup::gold, .counters = {{Setting::WM, 2}}});
  // The files may be found held one after the other, so only the latest report is sure to name
  // both.
  ASSERT_TRUE(within(game, std::chrono::seconds(5), [&] { return told.size() >= 2; }));
  EXPECT_EQ(told.back(), (Told{SaveTrouble::locked, {settings, world}}));

  // Freeing one file lets its counter through, and the new report shrinks to the file that is
  // still held.
  holdSettings.reset();
  ASSERT_TRUE(within(game, std::chrono::seconds(5), [&] { return told.size() >= 3; }));
  EXPECT_EQ(told.back(), (Told{SaveTrouble::locked, {world}}));
  EXPECT_EQ(game.app().notice.detail(), world.string());  // a lasting trouble names what is so now
  EXPECT_EQ(save.stored(Setting::WM), 2);

  // What still cannot be kept at the end is named in the player's words, and only that.
  const std::string lost = game.app().endSaves();
  EXPECT_THAT(lost, HasSubstr(game.app().translate(Txt::txtUnkeptCups).substr(0, 8)));
  EXPECT_THAT(lost, HasSubstr(world.string()));
  EXPECT_THAT(lost, testing::Not(HasSubstr(settings.string())));
}

TEST(WhatIsKnown, DamagedFilesSetAsideAtOneLaunchAreAllNamedOnTheNotice) {
  PreparedSave save;
  for (const char* file : {"settings.db", "world1.db"}) {
    // Question marks do not form a database header, so neither file can be opened as a database.
    std::ofstream(save.path() / file) << std::string(5000, '?');
  }
  Driver game(save.options());
  std::vector<Told> told;
  listen(game, told);
  game.open("menu");
  // Stops the test here on a wrong number, since names[0] and names[1] are read below.
  ASSERT_EQ(told.size(), 2);
  std::vector<std::string> names;
  for (const Told& each : told) {
    EXPECT_EQ(each.trouble, SaveTrouble::setAside);
    ASSERT_EQ(each.where.size(), 1);
    names.push_back(each.where.front().filename().string());
  }
  // Which file is told first is left open, but the notice must list them in the order told, with
  // the folder written once in front.
  EXPECT_THAT(names, testing::UnorderedElementsAre(testing::StartsWith("settings.db."),
                                                   testing::StartsWith("world1.db.")));
  EXPECT_EQ(describeState(game).value("noticeDetail", ""),
            save.path().string() + ": " + names[0] + ", " + names[1]);
}

TEST(WhatIsKnown, APathTooLongForTheFilesIsToldSo) {
  PreparedSave save;
  // Each turn adds 101 characters, a separator and a name of 100, until the path has at least 520:
  // from 30 it grows through 131, 232, 333 and 434 to 535. The single names stay short, so only
  // the whole length is at fault.
  fs::path deep = save.path();
  while (deep.string().size() < 520) deep /= std::string(100, 'd');
  GameAt game("menu", {.documents = deep});
  EXPECT_EQ(game.app().notice.text(), game.app().translate(Txt::txtSaveTooLong));
}

}  // namespace
}  // namespace pellmire
