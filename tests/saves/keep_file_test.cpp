/*
 * Exercises tryFile, a single try at reading or writing one save file, with a small table of
 * scores and with a bare marker file. Each test brings a folder into some state by linking,
 * replacing, damaging or locking, makes a try, and checks the rows given back, the troubles told
 * and what is left on the disk. In a request, rows is what the file should come to hold and is
 * left out for a plain read, while stored is what it was last known to hold. A plain read
 * afterwards often shows that the outcome is really in the file. The last test is about the
 * transactions of Database alone.
 */
#include "saves/keep_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "saves/database.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using Result = FileOutcome::Result;

// A table of three rows, which the game's own tables are built like.
constexpr std::array scoreColumns{Column{"Level", "INTEGER", true}, Column{"Score", "integer"}};

// Rows already there keep their scores and only missing levels are added with 0, so this can also
// run on a table that is partly filled.
void fillScores(Database& file) {
  for (int level = 1; level <= 3; ++level) {
    file.run("INSERT OR IGNORE INTO scores (Level, Score) VALUES (?, 0)", {level});
  }
}

// The Level keys as text, which have to match both what fillScores inserts and the keys of the
// Rows below.
std::vector<std::string> scoreNames() { return {"1", "2", "3"}; }

const Table scores{"scores", scoreColumns, "Level", "Score", fillScores, scoreNames};

// The three states follow one another in the tests: a new file, a first win, and a next one that
// raises levels 2 and 3 but leaves level 1 at 3.
const Rows fresh{{"1", 0}, {"2", 0}, {"3", 0}};
const Rows won{{"1", 3}, {"2", 1}, {"3", 0}};
const Rows better{{"1", 3}, {"2", 2}, {"3", 1}};

// Keeps order and repeats, so comparing with a list also fails when a trouble is told twice.
std::vector<SaveTrouble> toldOf(const FileOutcome& outcome) {
  std::vector<SaveTrouble> told;
  for (const SaveNews& news : outcome.news) {
    if (news.kind == SaveNews::Kind::trouble) told.push_back(news.trouble);
  }
  return told;
}

// Gives an empty string for a file that is missing or cannot be read, and follows links, so a link
// yields what its target holds.
std::string contentsOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// What the game has set aside under the name.
std::vector<fs::path> setAside(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The name has to be followed directly by the mark, so a journal set aside beside scores.db is
    // not counted as scores.db itself.
    if (entry.path().filename().string().starts_with(name + ".damaged-")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

/// A database of another program's, with a table of its own.
void makeOthers(const fs::path& file) {
  Database other(file);
  other.run("CREATE TABLE notes (id INTEGER PRIMARY KEY, note text)");
  other.run("INSERT INTO notes (note) VALUES ('mine')");
}

/// A folder whose file has been kept with `won`.
struct KeptFolder {
  KeptFolder() {
    // EXPECT and not ASSERT, since the latter returns from the function, which a constructor does
    // not allow.
    EXPECT_EQ(tryFile(path(), {.file = "scores.db", .table = &scores, .rows = won}).rows, won);
  }
  const fs::path& path() const { return folder.path(); }
  /// The next win, by one try.
  FileOutcome keepBetter() const {
    // Giving won as stored lets the try notice that the file no longer holds it.
    return tryFile(path(), {.file = "scores.db", .table = &scores, .rows = better, .stored = won});
  }

  const TemporaryDirectory folder;
  const TemporaryDirectory outside;  ///< Another program's folder, or another game's.
};

/// Puts in the file's place a database that the statement makes.
std::function<void(const fs::path&, const fs::path&)> madeAfreshBy(std::string statement) {
  return [statement = std::move(statement)](const fs::path& file, const fs::path&) {
    // Removed first, so that the statement works on a new database and not on the game's tables.
    fs::remove(file);
    Database(file).run(statement);
  };
}

TEST(KeepFile, WhatStandsAtTheNameAndIsNotTheGamesIsSetAsideAsItStandsAndTheWinKept) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& outside)> cause;
    /// Whether a link, something else or nothing is set aside.
    enum class Aside { link, file, nothing } aside;
    std::vector<SaveTrouble> told;
  };
  const auto linkTo = [](const fs::path& file, const fs::path& target) {
    // A link cannot be made at a name that is taken.
    fs::remove(file);
    fs::create_symlink(target, file);
  };
  // A link is moved away wherever it leads, and so is a database without the game's table. An
  // extra table beside the game's own is left alone and not told. A table whose names differ only
  // in case, or a database with no tables, stays in place and gets its rows back, which is told as
  // restored.
  const Case cases[] = {
      {"a link to another program's database",
       [&](const fs::path& file, const fs::path& outside) {
         makeOthers(outside / "other.db");
         linkTo(file, outside / "other.db");
       },
       Case::Aside::link,
       {SaveTrouble::keptAside}},
      {"a link to another game's file",
       [&](const fs::path& file, const fs::path& outside) {
         // The target is a sound score file of the same build, so nothing but the link itself sets
         // this case apart. A failure here leaves only the lambda, not the test.
         ASSERT_EQ(tryFile(outside, {.file = "scores.db", .table = &scores, .rows = won}).result,
                   Result::done);
         linkTo(file, outside / "scores.db");
       },
       Case::Aside::link,
       {SaveTrouble::keptAside}},
      {"a link to nothing outside",
       [&](const fs::path& file, const fs::path& outside) { linkTo(file, outside / "none.db"); },
       Case::Aside::link,
       {SaveTrouble::keptAside}},
      {"another program's database",
       [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         makeOthers(file);
       },
       Case::Aside::file,
       {SaveTrouble::keptAside}},
      {"the game's table and another",
       [](const fs::path& file, const fs::path&) { makeOthers(file); },
       Case::Aside::nothing,
       {}},
      {"the game's table named in other case",
       madeAfreshBy("CREATE TABLE SCORES (level integer PRIMARY KEY, SCORE INTEGER)"),
       Case::Aside::nothing,
       {SaveTrouble::restored}},
      {"an empty database",
       madeAfreshBy("PRAGMA user_version = 7"),
       Case::Aside::nothing,
       {SaveTrouble::restored}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const KeptFolder folder;
    const fs::path file = folder.path() / "scores.db";
    each.cause(file, folder.outside.path());
    // Follows the link, so it is false for the one that leads to nothing. It has to be asked
    // before the try moves anything.
    const bool wasThere = fs::exists(file);
    const std::string before = contentsOf(file);  // through a link

    const FileOutcome kept = folder.keepBetter();
    ASSERT_EQ(kept.result, Result::done) << kept.why;
    EXPECT_EQ(kept.rows, better);
    EXPECT_EQ(toldOf(kept), each.told);
    // symlink_status looks at the name itself; plain status would accept a link to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    // Reads the file anew, so the rows come from the disk and not from the outcome of the try
    // before.
    EXPECT_EQ(tryFile(folder.path(), {.file = "scores.db", .table = &scores}).rows, better);

    const std::vector<fs::path> aside = setAside(folder.path(), "scores.db");
    if (each.aside == Case::Aside::nothing) {
      EXPECT_THAT(aside, testing::IsEmpty());
      continue;
    }
    // Ends the test if it fails, because the checks below use the first element.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::is_symlink(aside[0]), each.aside == Case::Aside::link);
    // What it was, or what it named, is as it was; nothing is made where a link named nothing.
    EXPECT_EQ(fs::exists(aside[0]), wasThere);
    // Compared inside EXPECT_TRUE, so that a failure does not print whole binary databases.
    EXPECT_TRUE(contentsOf(aside[0]) == before);
    // Setting aside is the first thing told, and the news carries the new path.
    EXPECT_EQ(kept.news.at(0).where, aside[0]);
  }
}

TEST(KeepFile, WhatStandsBesideTheFileAndIsNotAFileIsSetAsideAndTheFileKept) {
  enum class Kind { pipe, folder, link, linkToNothing };
  struct Case {
    const char* beside;
    Kind kind;
    const char* told;  ///< What the log calls it.
  };
  const Case cases[] = {
      {"-journal", Kind::pipe, "a pipe"}, {"-journal", Kind::folder, "a folder"},
      {"-journal", Kind::link, "a link"}, {"-journal", Kind::linkToNothing, "a link"},
      {"-wal", Kind::pipe, "a pipe"},     {"-wal", Kind::folder, "a folder"},
      {"-wal", Kind::link, "a link"},     {"-wal", Kind::linkToNothing, "a link"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.beside, each.told));
    const KeptFolder folder;
    const std::string name = std::string("scores.db") + each.beside;
    const fs::path path = folder.path() / name;
    // Lies in the other folder, and is made only for the link that is to lead to something.
    const fs::path target = folder.outside.path() / "journal";
    switch (each.kind) {
      // Opening a pipe to read waits until somebody opens it to write, and nobody does here, so a
      // try that opened it would hang the test.
      case Kind::pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
      case Kind::folder: fs::create_directory(path); break;
      case Kind::link:
        std::ofstream(target) << "another program's";
        fs::create_symlink(target, path);
        break;
      case Kind::linkToNothing: fs::create_symlink(target, path); break;
    }
    // Taken without following links, to be compared with what is found under the new name.
    const fs::file_type stood = fs::symlink_status(path).type();

    const FileOutcome kept = folder.keepBetter();  // rather than wait for good on the pipe
    ASSERT_EQ(kept.result, Result::done) << kept.why;
    EXPECT_EQ(kept.rows, better);
    EXPECT_EQ(toldOf(kept), std::vector{SaveTrouble::keptAside});
    // The log has to say what stood there, for instance "it is a pipe", and not merely that
    // something was moved.
    EXPECT_THAT(kept.news,
                testing::Contains(testing::Field(
                    &SaveNews::line, testing::HasSubstr("it is " + std::string(each.told)))));
    const std::vector<fs::path> aside = setAside(folder.path(), name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), stood);
    EXPECT_EQ(kept.news.at(0).where, aside[0]);
    // Shows that nothing was written through the link; where no target was made, the contents read
    // as empty.
    EXPECT_EQ(contentsOf(target), each.kind == Kind::link ? "another program's" : "");
    // Fails if a target has appeared where the link led to nothing. An empty one would slip past
    // the comparison above.
    EXPECT_FALSE(fs::exists(target) && each.kind == Kind::linkToNothing);
    EXPECT_EQ(tryFile(folder.path(), {.file = "scores.db", .table = &scores}).rows, better);
  }
}

TEST(KeepFile, OneTryBringsTheFileToWhatTheGameKnowsWhateverBefellIt) {
  enum class Befell { nothing, missing, emptied, replaced, damaged };
  struct Case {
    Befell befell;
    std::vector<SaveTrouble> told;
  };
  // Only the damaged file is set aside. One that is missing, empty or holds other scores is told
  // as restored, and an untouched one gives no trouble at all.
  const std::array cases{
      Case{Befell::nothing, {}},
      Case{Befell::missing, {SaveTrouble::restored}},
      Case{Befell::emptied, {SaveTrouble::restored}},
      Case{Befell::replaced, {SaveTrouble::restored}},
      Case{Befell::damaged, {SaveTrouble::keptAside}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.befell));
    const TemporaryDirectory folder;
    const fs::path file = folder.path() / "scores.db";
    // The first try in an empty folder makes the file, with each score at 0.
    const FileOutcome read = tryFile(folder.path(), {.file = "scores.db", .table = &scores});
    ASSERT_EQ(read.result, Result::done);
    EXPECT_EQ(read.rows, fresh);
    ASSERT_EQ(tryFile(folder.path(),
                      {.file = "scores.db", .table = &scores, .rows = won, .stored = fresh})
                  .rows,
              won);

    switch (each.befell) {
      case Befell::nothing: break;
      case Befell::missing: fs::remove(file); break;
      // SQLite takes a file of no length for an empty database, so this is a loss of rows and not
      // damage.
      case Befell::emptied: fs::resize_file(file, 0); break;
      // Sets each score to 2, lower than won for level 1 and higher for level 3. The result still
      // has to be 3, 2, 1, so what the game knows replaces the file's scores, even a higher one.
      case Befell::replaced: Database(file).run("UPDATE scores SET Score = 2"); break;
      // Opening the stream empties the file first, and a run of question marks has no SQLite
      // header, so it cannot be read as a database.
      case Befell::damaged: std::ofstream(file) << std::string(5000, '?'); break;
    }
    const FileOutcome kept = tryFile(
        folder.path(), {.file = "scores.db", .table = &scores, .rows = better, .stored = won});
    ASSERT_EQ(kept.result, Result::done) << kept.why;
    EXPECT_EQ(kept.rows, better);
    EXPECT_EQ(toldOf(kept), each.told);
    EXPECT_EQ(tryFile(folder.path(), {.file = "scores.db", .table = &scores}).rows, better);
  }
}

TEST(KeepFile, AHeldFileFailsAtOnceAndAFailureSaysWhy) {
  const TemporaryDirectory folder;
  ASSERT_EQ(tryFile(folder.path(), {.file = "scores.db", .table = &scores}).result, Result::done);
  {
    Database other(folder.path() / "scores.db");
    // Keeps the other connection's lock until the block ends and closes it, so the try meets a
    // file that is in use.
    other.run("BEGIN EXCLUSIVE");
    const FileOutcome held =
        tryFile(folder.path(), {.file = "scores.db", .table = &scores, .rows = won});
    // Held is a result apart from failed, so a caller can tell a file in use from one that cannot
    // be kept.
    EXPECT_EQ(held.result, Result::held);
    EXPECT_EQ(held.trouble, SaveTrouble::locked);
  }

  // A path that the database cannot open by is told as such, not as a file that may not be written.
  fs::path deep = folder.path();
  while (deep.string().size() < 520) deep /= std::string(100, 'd');
  // Each added part is short enough for a folder name; it is the whole path that is too long. The
  // folders are never made, and still the length is what is told.
  const FileOutcome tooLong = tryFile(deep, {.file = "scores.db", .table = &scores});
  EXPECT_EQ(tooLong.result, Result::failed);
  EXPECT_EQ(tooLong.trouble, SaveTrouble::tooLong);

  // Uses the score file as if it were the folder.
  const FileOutcome noFolder =
      tryFile(folder.path() / "scores.db", {.file = "x.db", .table = &scores});
  EXPECT_EQ(noFolder.trouble, SaveTrouble::notFolder);
}

TEST(KeepFile, AMarkerIsOnlyEverMade) {
  const TemporaryDirectory folder;
  const Rows made{{std::string(markerRow), 1}};
  // A request without a table is for a marker, whose one row is 1 if the file exists and 0 if it
  // does not.
  EXPECT_EQ(tryFile(folder.path(), {.file = "vote"}).rows, Rows({{std::string(markerRow), 0}}));
  EXPECT_EQ(tryFile(folder.path(), {.file = "vote", .rows = made}).rows, made);
  EXPECT_TRUE(fs::exists(folder.path() / "vote"));
  EXPECT_EQ(tryFile(folder.path(), {.file = "vote"}).rows, made);
}

TEST(KeepFile, AMarkerIsNeverMadeThroughALink) {
  const Rows made{{std::string(markerRow), 1}};
  const Rows unmade{{std::string(markerRow), 0}};
  struct Case {
    const char* name;
    bool targetThere;
    // Nothing for a plain read.
    std::optional<Rows> wanted;
    Rows rows;
  };
  // Reading through a link to a file counts the marker as made, and a real one then takes the
  // link's place. Reading through a link to nothing leaves it unmade.
  const Case cases[] = {
      {"a link to nothing, made", false, made, made},
      {"a link to nothing, read", false, std::nullopt, unmade},
      {"a link to a file, read", true, std::nullopt, made},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const TemporaryDirectory folder;
    const TemporaryDirectory outside;
    const fs::path target = outside.path() / "vote";
    if (each.targetThere) std::ofstream(target) << "another's";
    fs::create_symlink(target, folder.path() / "vote");

    const FileOutcome outcome = tryFile(folder.path(), {.file = "vote", .rows = each.wanted});
    ASSERT_EQ(outcome.result, Result::done) << outcome.why;
    EXPECT_EQ(outcome.rows, each.rows);
    // The target is neither made nor removed by the try, whichever case it is.
    EXPECT_EQ(fs::exists(target), each.targetThere);
    EXPECT_EQ(contentsOf(target), each.targetThere ? "another's" : "");
    // A file of the game's own stands at the name exactly when the marker is made; a link there
    // does not count.
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(folder.path() / "vote")), each.rows == made);
    // The link is moved away in each case, even by a plain read.
    EXPECT_EQ(setAside(folder.path(), "vote").size(), 1u);
    // With the link gone, a second read has to give the same answer from the folder alone.
    EXPECT_EQ(tryFile(folder.path(), {.file = "vote"}).rows, each.rows);
  }
}

TEST(KeepFile, ATransactionLeftByAThrowWritesNothingAndTheFileGoesOn) {
  const TemporaryDirectory folder;
  Database file(folder.path() / "scores.db");
  file.run("CREATE TABLE scores (Level INTEGER PRIMARY KEY, Score integer)");
  EXPECT_THROW(file.transaction([&] {
    // This insert succeeds, so only undoing the transaction can take the row away again.
    file.run("INSERT INTO scores VALUES (1, 3)");
    throw std::runtime_error("a failure halfway");
  }),
               std::runtime_error);
  // The same connection, still open, begins another.
  file.transaction([&] { file.run("INSERT INTO scores VALUES (2, 1)"); });
  std::vector<int> levels;
  file.run("SELECT Level FROM scores", {},
           [&](const Database::Row& row) { levels.push_back(row.number(0)); });
  // Level 1 has gone with the failed transaction and level 2 has stayed. SQLite does not nest
  // BEGIN, so the second could not have begun had the first been left open.
  EXPECT_EQ(levels, std::vector{2});
}

}  // namespace
}  // namespace pellmire
