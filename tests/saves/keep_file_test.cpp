#include "saves/keep_file.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <optional>

#include "saves/database.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using Result = FileOutcome::Result;

// A table of three rows, which the game's own tables are built like.
constexpr std::array scoreColumns{Column{"Level", "INTEGER", true}, Column{"Score", "integer"}};

void fillScores(Database& file) {
  for (int level = 1; level <= 3; ++level) {
    file.run("INSERT OR IGNORE INTO scores (Level, Score) VALUES (?, 0)", {level});
  }
}

std::vector<std::string> scoreNames() { return {"1", "2", "3"}; }

const Table scores{"scores", scoreColumns, "Level", "Score", fillScores, scoreNames};

const Rows fresh{{"1", 0}, {"2", 0}, {"3", 0}};
const Rows won{{"1", 3}, {"2", 1}, {"3", 0}};
const Rows better{{"1", 3}, {"2", 2}, {"3", 1}};

std::vector<SaveTrouble> toldOf(const FileOutcome& outcome) {
  std::vector<SaveTrouble> told;
  for (const SaveNews& news : outcome.news) {
    if (news.kind == SaveNews::Kind::trouble) told.push_back(news.trouble);
  }
  return told;
}

TEST(KeepFile, OneTryBringsTheFileToWhatTheGameKnowsWhateverBefellIt) {
  enum class Befell { nothing, missing, emptied, replaced, damaged };
  struct Case {
    Befell befell;
    std::vector<SaveTrouble> told;
  };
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
      case Befell::emptied: fs::resize_file(file, 0); break;
      case Befell::replaced: Database(file).run("UPDATE scores SET Score = 2"); break;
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
    other.run("BEGIN EXCLUSIVE");
    const FileOutcome held =
        tryFile(folder.path(), {.file = "scores.db", .table = &scores, .rows = won});
    EXPECT_EQ(held.result, Result::held);
    EXPECT_EQ(held.trouble, SaveTrouble::locked);
  }

  // A path that the database cannot open by is told as such, not as a file that may not be written.
  fs::path deep = folder.path();
  while (deep.string().size() < 520) deep /= std::string(100, 'd');
  const FileOutcome tooLong = tryFile(deep, {.file = "scores.db", .table = &scores});
  EXPECT_EQ(tooLong.result, Result::failed);
  EXPECT_EQ(tooLong.trouble, SaveTrouble::tooLong);

  const FileOutcome noFolder =
      tryFile(folder.path() / "scores.db", {.file = "x.db", .table = &scores});
  EXPECT_EQ(noFolder.trouble, SaveTrouble::notFolder);
}

TEST(KeepFile, AMarkerIsOnlyEverMade) {
  const TemporaryDirectory folder;
  const Rows made{{std::string(markerRow), 1}};
  EXPECT_EQ(tryFile(folder.path(), {.file = "vote"}).rows, Rows({{std::string(markerRow), 0}}));
  EXPECT_EQ(tryFile(folder.path(), {.file = "vote", .rows = made}).rows, made);
  EXPECT_TRUE(fs::exists(folder.path() / "vote"));
  EXPECT_EQ(tryFile(folder.path(), {.file = "vote"}).rows, made);
}

}  // namespace
}  // namespace pellmire
