/*
 * Damages the files of a save, or kills the process that writes them, and checks what is left of
 * the results. The first test forks a saver, kills it after a random delay and looks for a
 * half-written result. The second plays the game with each of six files under each of 14 kinds of
 * damage: SetUp() does the damage, outcomeOf() says what the game should make of it, and the test
 * compares files, log and notice. The last test ruins a file while the game is running.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/game_at.h"
#include "tools/bot/bot.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Wins the first world level by level, each time with one more of two things.
void saveAWorldOfResults(const PreparedSave& save) {
  Recorder device(nullptr);
  SavedState saved(save.path(), device);
  saved.open();  // as the launch does
  saved.settle();
  for (int level = 1; level <= levelsPerWorld; ++level) {
    saved.saveResult({1, level, Cup::gold, {{Setting::WM, 1}, {Setting::KILL_DEMON, 1}}});
    // Level 1 gives the pair (1, 2) and level 3 the pair (2, 1); no pair comes twice, so the rows
    // with three stars count the saves.
    saved.saveStars(1 + level / 3, 1 + level % 3, 3);
  }
  saved.settle();
}

void expectOldOrNewResults(PreparedSave& save) {
  for (const char* file : {"settings.db", "world1.db", "runner.db"}) {
    // Reading a database whose writer was killed makes SQLite roll back the unfinished
    // transaction, so this also brings the files to a settled state.
    EXPECT_THAT(save.sql(file, "PRAGMA integrity_check"), ElementsAre("ok"));
  }
  const std::string cups =
      save.sql("world1.db", "SELECT group_concat(Kubok, '') FROM levels").at(0);
  // Reads wins, then one open level, then locked ones: five wins give 111110 and fourteen 4s. A
  // cup and the opening of the next level must come together.
  EXPECT_THAT(cups, testing::MatchesRegex("1*04*|1{20}"));
  const auto won = static_cast<int>(std::ranges::count(cups, '1'));
  const int counted = save.stored(Setting::WM);
  // Cups and counters are not written in one step, so a kill between the two may leave the counter
  // one win behind, but not ahead.
  EXPECT_THAT(counted, testing::AnyOf(won, won - 1));
  EXPECT_EQ(save.stored(Setting::KILL_DEMON), counted);
  EXPECT_EQ(save.stored(Setting::FIRST), counted > 0);
  EXPECT_THAT(save.sql("runner.db", "SELECT count(*) FROM levels WHERE Stars = 3"),
              ElementsAre(testing::AnyOf(std::to_string(counted), std::to_string(counted - 1))));
}

TEST(Abuse, AProcessKilledWhileItSavesLeavesTheOldOrTheNewResult) {
  // A kill comes within the time that the first few results take on this machine.
  PreparedSave trial;
  const auto start = std::chrono::steady_clock::now();
  saveAWorldOfResults(trial);
  // A fifth of the time for the whole world, or about four of its 20 levels.
  const auto window = (std::chrono::steady_clock::now() - start) / 5;

  Random random(1);
  int inTransaction = 0;
  for (int kills = 0; kills < 200; ++kills) {
    PreparedSave save;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      saveAWorldOfResults(save);
      // Leaves without running destructors or exit handlers, since the parent still needs the save
      // and finishes the test itself.
      _exit(0);
    }
    std::this_thread::sleep_for(window * random(1000) / 1000);
    // A saver that has already finished stays a zombie until waitpid(), so its number cannot have
    // passed to another process.
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    for (const auto& file : fs::directory_iterator(save.path())) {
      // Must come before the checks, because SQLite deletes a leftover journal once it has rolled
      // it back. The number is printed and not tested, as it depends on timing.
      inTransaction += file.path().string().ends_with("-journal");
    }
    expectOldOrNewResults(save);
  }
  fmt::print("{} of 200 kills came in the middle of a transaction\n", inTransaction);
}

// caseName() uses these values as indices into its list of names, so both must keep the same
// order.
enum class Damage {
  missing,
  empty,
  cutShort,
  garbage,
  locked,
  unwritable,
  absurd,
  otherColumns,
  noKey,
  triggered,
  newer,
  demanding,  ///< A later edition's column wants a value for each row, and a row is missing.
  folder,
  brokenLink
};

/// What the game makes of the damage.
enum class Outcome { usedInPlace, setAside, waitedFor, readOnly };

Outcome outcomeOf(Damage damage) {
  switch (damage) {
    case Damage::missing:
    case Damage::empty:
    case Damage::absurd:
    case Damage::newer: return Outcome::usedInPlace;
    case Damage::locked: return Outcome::waitedFor;
    case Damage::unwritable: return Outcome::readOnly;
    default: return Outcome::setAside;  // and so a demanding later edition, which takes no row
  }
}

std::string contentsOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

class DamagedSave : public testing::TestWithParam<std::tuple<std::string, Damage>> {
 protected:
  void SetUp() override {
    save.meetAll();
    switch (damage) {
      case Damage::missing: fs::remove(path); break;
      case Damage::empty: fs::resize_file(path, 0); break;
      case Damage::cutShort: fs::resize_file(path, fs::file_size(path) * 5 / 8); break;
      case Damage::garbage: std::ofstream(path) << std::string(5000, '?'); break;
      // The exclusive transaction stays open as long as lock holds the connection.
      case Damage::locked: lock.emplace(path).run("BEGIN EXCLUSIVE"); break;
      // A write version from the future keeps out even root, as file modes do not.
      case Damage::unwritable: std::fstream(path).seekp(18).put(3); break;
      case Damage::absurd: fillWithNonsense(); break;
      case Damage::otherColumns: reshape("a text, b blob"); break;
      // The names of the columns stay right, but none of them is a primary key any more.
      case Damage::noKey:
        reshape(file == "settings.db" ? "id integer, name text, value integer"
                : file == "runner.db" ? "Key integer, Level string, Stars integer"
                                      : "Level integer, Kubok integer");
        break;
      case Damage::triggered:
        // An update of the table would delete its rows, so the columns alone do not tell whether a
        // save will last.
        save.sql(file, fmt::format("CREATE TRIGGER wipe AFTER UPDATE ON {0} BEGIN DELETE FROM {0}; "
                                   "END",
                                   table()));
        break;
      case Damage::newer:
        // The default fills the column in rows that the game adds, so the table can still be used.
        save.sql(file, fmt::format("ALTER TABLE {} ADD COLUMN later text DEFAULT 'kept'", table()));
        break;
      case Damage::demanding: {
        const std::string columns =
            file == "settings.db" ? "id INTEGER PRIMARY KEY, name text, value integer"
            : file == "runner.db" ? "Key INTEGER PRIMARY KEY, Level string, Stars integer"
                                  : "Level INTEGER PRIMARY KEY, Kubok integer";
        save.sql(file, fmt::format("ALTER TABLE {} RENAME TO old", table()));
        save.sql(file, fmt::format("CREATE TABLE {} ({}, later text NOT NULL)", table(), columns));
        // Row 1 is left out. Adding it without a value for the new column breaks NOT NULL, while
        // updates of the other rows would still work.
        save.sql(file,
                 fmt::format("INSERT INTO {} SELECT *, 'x' FROM old WHERE rowid > 1", table()));
        save.sql(file, "DROP TABLE old");
        break;
      }
      case Damage::folder:
        fs::remove(path);
        fs::create_directory(path);
        break;
      case Damage::brokenLink:
        fs::remove(path);
        // The link points into a folder that does not exist, so opening it cannot create the file
        // either.
        fs::create_symlink(save.path() / "nowhere" / file, path);
        break;
    }
  }

  std::string table() const { return file == "settings.db" ? "setup" : "levels"; }

  /// The table, under its name and with one row, in another shape.
  void reshape(const std::string& columns) const {
    save.sql(file, "DROP TABLE " + table());
    save.sql(file, "CREATE TABLE " + table() + " (" + columns + ")");
    save.sql(file, "INSERT INTO " + table() + " DEFAULT VALUES");
  }

  void fillWithNonsense() const {
    const std::string column = file == "settings.db" ? "setup SET value"
                               : file == "runner.db" ? "levels SET Stars"
                                                     : "levels SET Kubok";
    // Row 1 becomes -7, row 2 text, row 3 null, row 4 a huge real, row 5 a blob and row 6 the
    // largest 64-bit integer.
    save.sql(file,
             "UPDATE " + column +
                 " = CASE rowid % 6 WHEN 0 THEN 9223372036854775807 WHEN 1 THEN -7 WHEN 2 THEN 'x'"
                 " WHEN 3 THEN NULL WHEN 4 THEN 1e300 ELSE x'ff00' END");
  }

  /// The files that the game has set aside in place of this one.
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(save.path())) {
      if (entry.path().filename().string().starts_with(file + ".damaged-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  /// Plays the first level from the grid where the grid lets the player in.
  void winTheFirstLevel(Driver& game) const {
    game.open("levels", "1");
    // The cups cannot be read while the lock is held, so the grid shows every level locked and the
    // first has to be opened directly.
    if (file == "world1.db" && damage == Damage::locked) {
      EXPECT_EQ(game.findAll("lock").size(), std::size_t{levelsPerWorld});
      game.open("level_1_1");
    } else {
      game.tapOn("cell1");
      game.until("level_1_1");
    }
    EXPECT_EQ(playLevel(game), Cup::gold);
    game.wait(30);
  }

  const std::string file = std::get<0>(GetParam());
  const Damage damage = std::get<1>(GetParam());
  PreparedSave save;
  const fs::path path = save.path() / file;
  // Declared after save, so the connection closes before the save is destroyed.
  std::optional<Database> lock;
};

TEST_P(DamagedSave, NeverStopsTheGameNorLosesAWin) {
  // Taken before the launch, since the game may move or replace the file from then on.
  const std::string before = contentsOf(path);
  Driver game(save.options());
  // What the notice said when the first save failed, which may be long gone by the end.
  std::optional<std::string> told;
  // The game's own handler is copied into tell and runs first, so the notice is up when its text
  // is read. Later troubles do not change told.
  game.app().saved.onTrouble = [&, tell = game.app().saved.onTrouble](
                                   SaveTrouble trouble, const std::vector<fs::path>& where) {
    tell(trouble, where);
    if (!told) told = game.app().notice.text().value_or("");
  };
  for (const char* screen : {"achivments", "help", "worlds", "levels_runner"}) game.open(screen);
  game.tapOn("cell1");
  game.wait(30);
  for (const char* world : {"1", "2", "3", "4"}) game.open("levels", world);
  winTheFirstLevel(game);
  game.app().saved.saveStars(1, 1, 2);
  game.app().saved.settle();

  const auto expectWinKept = [&] {
    EXPECT_EQ(save.saved.cups(1)[1], Cup::gold);
    EXPECT_EQ(save.saved.cups(1)[2], Cup::open);
    EXPECT_EQ(save.saved.stars()["1_1"], 2);
  };
  switch (outcomeOf(damage)) {
    case Outcome::usedInPlace:
      expectWinKept();
      EXPECT_EQ(told, std::nullopt);
      if (damage == Damage::newer) {
        // Rows that the game wrote must have the column's old value or its default.
        EXPECT_THAT(save.sql(file, "SELECT DISTINCT later FROM " + table()), ElementsAre("kept"));
      }
      break;
    case Outcome::setAside: {
      const std::vector<fs::path> aside = setAside();
      // One copy exactly: once a fresh file is begun, later saves must not set it aside again.
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(contentsOf(aside[0]) == before);
      EXPECT_THAT(game.output().log,
                  testing::Contains(testing::AllOf(testing::HasSubstr(path.string()),
                                                   testing::HasSubstr(aside[0].string()))));
      expectWinKept();
      EXPECT_EQ(told, game.app().translate(Txt::txtSaveSetAside));
      break;
    }
    case Outcome::waitedFor:
    case Outcome::readOnly:
      EXPECT_THAT(game.output().log, testing::AllOf(testing::Not(testing::IsEmpty()),
                                                    testing::Each(testing::HasSubstr(file))));
      EXPECT_TRUE(contentsOf(path) == before);
      // Held since before the launch, the file could not even be read.
      EXPECT_EQ(told, game.app().translate(damage == Damage::locked ? Txt::txtSaveUnread
                                                                    : Txt::txtSaveFileDenied));
      if (damage == Damage::locked) {
        lock.reset();
        EXPECT_TRUE(keptSoon(game.app().saved));  // with no other save
        expectWinKept();
      }
      break;
  }
}

std::string caseName(const testing::TestParamInfo<DamagedSave::ParamType>& info) {
  constexpr std::array damages{"missing",    "empty",     "cutShort",     "garbage",   "locked",
                               "unwritable", "absurd",    "otherColumns", "noKey",     "triggered",
                               "newer",      "demanding", "folder",       "brokenLink"};
  const auto& [file, damage] = info.param;
  // Test names may hold letters, digits and underscores, so the ending goes: world1.db cut short
  // becomes world1_cutShort.
  return fs::path(file).stem().string() + "_" + damages[static_cast<std::size_t>(damage)];
}

INSTANTIATE_TEST_SUITE_P(
    Abuse, DamagedSave,
    testing::Combine(testing::Values("settings.db", "world1.db", "world2.db", "world3.db",
                                     "world4.db", "runner.db"),
                     testing::Values(Damage::missing, Damage::empty, Damage::cutShort,
                                     Damage::garbage, Damage::locked, Damage::unwritable,
                                     Damage::absurd, Damage::otherColumns, Damage::noKey,
                                     Damage::triggered, Damage::newer, Damage::demanding,
                                     Damage::folder, Damage::brokenLink)),
    caseName);

TEST(Abuse, AFileDamagedWhileTheGameRunsIsBegunAfreshWithWhatTheGameKnew) {
  PreparedSave save;
  save.setCups(1, "1230");
  GameAt game("menu", save);
  // Overwrites the file under the running game, so the cups of levels 1 to 3 have to come from
  // what the game holds in memory.
  std::ofstream(save.path() / "world1.db") << std::string(5000, '?');
  game.open("level_1_4");
  EXPECT_TRUE(isWon(playLevel(game)));
  EXPECT_TRUE(keptSoon(game.app().saved));
  const std::map<int, Cup> cups = save.saved.cups(1);
  EXPECT_EQ(cups.at(1), Cup::gold);
  EXPECT_EQ(cups.at(2), Cup::silver);
  EXPECT_EQ(cups.at(3), Cup::bronze);
  EXPECT_TRUE(isWon(cups.at(4)));
  EXPECT_EQ(cups.at(5), Cup::open);
}

}  // namespace
}  // namespace pellmire
