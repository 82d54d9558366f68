#include "common/saved_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>
#include <span>
#include <vector>

#include "common/database.h"
#include "common/scene_names.h"

namespace pellmire {
namespace {

struct Column {
  std::string_view name;
  std::string_view type;
  bool key = false;
};

}  // namespace

/// A table as the game makes it. Its names are those that the statements use.
struct SavedState::Table {
  std::string_view name;
  std::span<const Column> columns;
  /// Adds the default rows that are missing.
  void (*fill)(Database&);
};

namespace {

using Table = SavedState::Table;
namespace fs = std::filesystem;

constexpr const char* settingsFile = "settings.db";
constexpr const char* runnerFile = "runner.db";
constexpr const char* voteFile = "vote";

/// The runner table has a row for a fourth course, which no grid offers.
constexpr int courseRowsPerMonster = 4;

std::string worldFile(int world) { return fmt::format("world{}.db", world); }

void fillSettings(Database& settings) {
  const Settings defaults;
  for (int id = 1; id <= settingCount; ++id) {
    const auto row = static_cast<Setting>(id);
    settings.run("INSERT OR IGNORE INTO setup (id, name, value) VALUES (?, ?, ?)",
                 {id, toText(row), defaults[row]});
  }
}

void fillCups(Database& world) {
  for (int level = 1; level <= levelsPerWorld; ++level) {
    const Cup cup = level == 1 ? Cup::open : Cup::locked;
    world.run("INSERT OR IGNORE INTO levels (Level, Kubok) VALUES (?, ?)",
              {level, static_cast<int>(cup)});
  }
}

void fillStars(Database& runner) {
  int key = 0;
  for (int monster = 1; monster <= runnerMonsterCount; ++monster) {
    for (int course = 1; course <= courseRowsPerMonster; ++course) {
      runner.run("INSERT OR IGNORE INTO levels (Key, Level, Stars) VALUES (?, ?, 0)",
                 {++key, courseCode(monster, course)});
    }
  }
}

constexpr std::array setupColumns{Column{"id", "INTEGER", true}, Column{"name", "text"},
                                  Column{"value", "integer"}};
constexpr std::array cupsColumns{Column{"Level", "INTEGER", true}, Column{"Kubok", "integer"}};
constexpr std::array starsColumns{Column{"Key", "INTEGER", true}, Column{"Level", "string"},
                                  Column{"Stars", "integer"}};
constexpr Table setupTable{"setup", setupColumns, fillSettings};
constexpr Table cupsTable{"levels", cupsColumns, fillCups};
constexpr Table starsTable{"levels", starsColumns, fillStars};

std::string createStatement(const Table& table) {
  std::string columns;
  for (const Column& column : table.columns) {
    columns += fmt::format("{}{} {}{}", columns.empty() ? "" : ", ", column.name, column.type,
                           column.key ? " PRIMARY KEY" : "");
  }
  return fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, columns);
}

/// As SQL compares names: regardless of case.
bool sameWord(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

[[noreturn]] void refuse(const std::string& why) { throw DatabaseError(Failure::damaged, why); }

/// Makes sure that the game's statements can use the file: it is whole, holds nothing that acts
/// behind them, and holds the table with every column that they name, or not at all, in which
/// case the table is made. Columns of a later edition are let be.
void adopt(Database& database, const Table& table) {
  database.run("PRAGMA quick_check", {}, [](const Database::Row& verdict) {
    if (verdict.text(0) != "ok") refuse("the database is damaged");
  });
  database.run("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')", {},
               [](const Database::Row& found) {
                 refuse(fmt::format("it holds a {} that the game does not make, {}", found.text(0),
                                    found.text(1)));
               });

  struct Stored {
    std::string name, type;
    bool key;
  };
  std::vector<Stored> stored;
  database.run("SELECT name, type, pk FROM pragma_table_info(?)", {table.name},
               [&](const Database::Row& column) {
                 stored.push_back({column.text(0), column.text(1), column.number(2) != 0});
               });
  if (stored.empty()) {
    database.run(createStatement(table));
    table.fill(database);
    return;
  }
  for (const Column& column : table.columns) {
    const auto found = std::ranges::find_if(
        stored, [&](const Stored& candidate) { return sameWord(candidate.name, column.name); });
    if (found == stored.end() || !sameWord(found->type, column.type) || found->key != column.key) {
      refuse(fmt::format("its table {} has no column {} {}{}", table.name, column.name, column.type,
                         column.key ? " PRIMARY KEY" : ""));
    }
  }
  if (std::ranges::count_if(stored, &Stored::key) != 1) {
    refuse(fmt::format("its table {} has another key", table.name));
  }
}

SaveTrouble troubleOf(Failure failure, const fs::path& documents) {
  switch (failure) {
    case Failure::full: return SaveTrouble::full;
    case Failure::locked: return SaveTrouble::locked;
    case Failure::denied: {
      std::error_code ignored;
      const bool folder = fs::is_directory(documents, ignored);
      return !folder && fs::exists(documents, ignored) ? SaveTrouble::notFolder
                                                       : SaveTrouble::denied;
    }
    case Failure::damaged:
    case Failure::other: return SaveTrouble::other;
  }
  return SaveTrouble::other;
}

/// "20261229-1803", the local time to the minute.
std::string timeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M", &local);
  return text.data();
}

void setRow(Database& settings, Setting row, int value) {
  settings.run("UPDATE setup SET value = ?1 WHERE name = ?2 AND value IS NOT ?1",
               {value, toText(row)});
}

void setCup(Database& world, int level, Cup cup) {
  world.run("UPDATE levels SET Kubok = ? WHERE Level = ?", {static_cast<int>(cup), level});
}

void unlock(Database& world, int level) {
  world.run("UPDATE levels SET Kubok = 0 WHERE Level = ? AND Kubok = 4", {level});
}

std::map<int, Cup> readCups(Database& world) {
  std::map<int, Cup> cups;
  world.run(
      "SELECT Level, Kubok FROM levels WHERE Level BETWEEN 1 AND ?", {levelsPerWorld},
      [&](const Database::Row& row) { cups[row.number(0)] = static_cast<Cup>(row.number(1)); });
  return cups;
}

/// Writes the status of a world that has a cup in every level.
void raiseStatusOf(Database& settings, int world, const std::map<int, Cup>& cups) {
  int KolComplete = 0;
  int AllGold = 0;
  for (const auto& [level, cup] : cups) {
    if (isWon(cup)) ++KolComplete;
    if (cup == Cup::gold) ++AllGold;
  }
  if (KolComplete < levelsPerWorld) return;
  setRow(settings, worldStatus(world), AllGold == levelsPerWorld ? 2 : 1);
}

}  // namespace

std::string courseCode(int monster, int course) { return fmt::format("{}_{}", monster, course); }

void SavedState::peekLanguage(const fs::path& documents, Settings& mirrors) {
  try {
    Database settings(documents / settingsFile, Database::Access::readOnly);
    settings.run("SELECT value FROM setup WHERE name = ?", {toText(Setting::LANGUAGE)},
                 [&](const Database::Row& row) { mirrors.set(Setting::LANGUAGE, row.number(0)); });
  } catch (const DatabaseError&) {
    // Then the texts stay in the language they are in.
  }
}

void SavedState::createSettings() {
  retryPending();
  write(settingsFile, setupTable, fillSettings);
}

void SavedState::createWorlds() {
  retryPending();
  for (int number = 1; number <= worldCount; ++number) {
    write(worldFile(number), cupsTable, fillCups);
  }
}

void SavedState::createRunner() {
  retryPending();
  write(runnerFile, starsTable, fillStars);
}

void SavedState::reviseWorlds() {
  retryPending();
  for (int number = 1; number <= worldCount; ++number) {
    write(worldFile(number), cupsTable, [](Database& world) { unlock(world, 1); });
    write(
        settingsFile, setupTable,
        [this, number](Database& settings) { raiseStatus(settings, number); }, worldFile(number));
  }
}

bool SavedState::hasSettings() const { return exists(settingsFile); }

void SavedState::load(Settings& mirrors, std::initializer_list<Setting> only) {
  read(settingsFile, setupTable, [&](Database& settings) {
    settings.run("SELECT name, value FROM setup", {}, [&](const Database::Row& stored) {
      const std::optional<Setting> row = settingNamed(stored.text(0));
      if (row && (only.size() == 0 || std::ranges::count(only, *row) > 0)) {
        mirrors.set(*row, stored.number(1));
      }
    });
  });
}

void SavedState::saveSwitches(const Settings& mirrors) {
  retryPending();
  std::vector<std::pair<Setting, int>> switches;
  for (const Setting row : {Setting::SOUND, Setting::MUSIC, Setting::LANGUAGE}) {
    switches.emplace_back(row, mirrors[row]);
  }
  write(settingsFile, setupTable, [switches](Database& settings) {
    for (const auto& [row, value] : switches) setRow(settings, row, value);
  });
}

void SavedState::markMet(Setting flag) {
  retryPending();
  write(settingsFile, setupTable, [flag](Database& settings) { setRow(settings, flag, 1); });
}

std::map<int, Cup> SavedState::cups(int world) {
  std::map<int, Cup> cups;
  read(worldFile(world), cupsTable, [&](Database& database) { cups = readCups(database); });
  return cups;
}

void SavedState::saveResult(const LevelResult& result) {
  retryPending();
  write(worldFile(result.world), cupsTable, [result](Database& world) {
    const Cup stored = readCups(world)[result.level];
    if (isWon(result.cup) && (!isWon(stored) || result.cup < stored)) {
      setCup(world, result.level, result.cup);
    }
    unlock(world, result.level + 1);
  });
  // The counters and the status in one transaction, so that a kill leaves both or neither.
  write(
      settingsFile, setupTable,
      [this, result](Database& settings) {
        for (const auto& [row, count] : result.counters) {
          settings.run("UPDATE setup SET value = ifnull(value, 0) + ? WHERE name = ?",
                       {count, toText(row)});
        }
        const std::map<int, Cup> cups = raiseStatus(settings, result.world);
        if (result.world == 1 && result.level == 1 && cups.contains(1) && isWon(cups.at(1))) {
          setRow(settings, Setting::FIRST, 1);
        }
      },
      worldFile(result.world));
}

std::map<int, Cup> SavedState::raiseStatus(Database& settings, int world) {
  std::map<int, Cup> cups;
  open(worldFile(world), cupsTable, false, [&](Database& stored) { cups = readCups(stored); });
  raiseStatusOf(settings, world, cups);
  return cups;
}

std::map<std::string, int> SavedState::stars() {
  std::map<std::string, int> stars;
  read(runnerFile, starsTable, [&](Database& runner) {
    runner.run("SELECT Level, Stars FROM levels", {}, [&](const Database::Row& row) {
      stars[row.text(0)] = std::clamp(row.number(1), 0, 3);
    });
  });
  return stars;
}

void SavedState::saveStars(int monster, int course, int stars) {
  retryPending();
  write(runnerFile, starsTable, [code = courseCode(monster, course), stars](Database& runner) {
    runner.run("UPDATE levels SET Stars = ?1 WHERE Level = ?2 AND ifnull(Stars + 0, 0) < ?1",
               {stars, code});
  });
}

bool SavedState::hasVoted() const { return exists(voteFile); }

void SavedState::markVoted() {
  const fs::path file = documents_ / voteFile;
  if (!std::ofstream(file)) device_.log(fmt::format("{}: cannot be created", file.string()));
}

bool SavedState::read(const std::string& file, const Table& table, const Work& work) {
  // Only the file's own writes, which the reader may be waiting for: the others wait for a save.
  if (!retryPending(file)) return false;
  try {
    open(file, table, false, work);
    return true;
  } catch (const DatabaseError& error) {
    device_.log(fmt::format("{}: {}", (documents_ / file).string(), error.what()));
    return false;
  }
}

bool SavedState::write(const std::string& file, const Table& table, Work work, std::string reads) {
  const bool waiting = std::ranges::any_of(pending_, [&](const Write& earlier) {
    return earlier.file == file || (!reads.empty() && earlier.file == reads);
  });
  if (!waiting) {
    try {
      open(file, table, true, work);
      return true;
    } catch (const DatabaseError& error) {
      report(file, error);
    }
  }
  pending_.push_back({file, &table, std::move(work), std::move(reads)});
  return false;
}

bool SavedState::retryPending(std::optional<std::string> only) {
  std::vector<Write> waiting = std::exchange(pending_, {});
  std::vector<std::string> held;  ///< Files whose later writes must wait.
  bool lockedOut = false;
  for (Write& write : waiting) {
    const bool behind =
        std::ranges::any_of(held, [&](const auto& name) { return write.touches(name); });
    if ((!only || write.file == *only) && !behind) {
      try {
        open(write.file, *write.table, true, write.work);
        continue;
      } catch (const DatabaseError& error) {
        device_.log(fmt::format("{}: still {}", (documents_ / write.file).string(), error.what()));
        lockedOut = lockedOut || error.failure == Failure::locked;
      }
    }
    held.push_back(write.file);
    pending_.push_back(std::move(write));
  }
  return !lockedOut;
}

void SavedState::open(const std::string& file, const Table& table, bool writing, const Work& work) {
  std::error_code ignored;  // a folder that cannot be made shows in the statements' failure
  fs::create_directories(documents_, ignored);
  for (bool firstTry = true;; firstTry = false) {
    try {
      Database database(documents_ / file);
      database.transaction(
          [&] {
            adopt(database, table);
            work(database);
          },
          writing ? Database::Intent::write : Database::Intent::read);
      return;
    } catch (const DatabaseError& error) {
      if (error.failure != Failure::damaged || !firstTry) throw;
      setAside(file, error.what());
    }
  }
}

void SavedState::setAside(const std::string& file, const std::string& reason) {
  const fs::path original = documents_ / file;
  const std::string name = fmt::format("{}.damaged-{}", file, timeStamp());
  fs::path aside = documents_ / name;
  std::error_code unknown;  // then the rename below says why
  for (int copy = 2; fs::exists(aside, unknown); ++copy) {
    aside = documents_ / fmt::format("{}-{}", name, copy);
  }
  try {
    fs::rename(original, aside);
    // A journal left beside the file belongs to it, and would spoil the fresh one.
    const fs::path journal = original.string() + "-journal";
    if (fs::exists(journal)) fs::rename(journal, aside.string() + "-journal");
  } catch (const fs::filesystem_error& error) {
    throw DatabaseError(Failure::denied, fmt::format("{}, and it cannot be set aside: {}", reason,
                                                     error.code().message()));
  }
  device_.log(fmt::format("{}: {}; set aside as {}, and begun afresh", original.string(), reason,
                          aside.string()));
  if (onTrouble) onTrouble(SaveTrouble::setAside, aside);
}

void SavedState::report(const std::string& file, const DatabaseError& error) {
  device_.log(
      fmt::format("{}: {}; it will be tried again", (documents_ / file).string(), error.what()));
  if (onTrouble) onTrouble(troubleOf(error.failure, documents_), documents_);
}

bool SavedState::exists(const std::string& file) const {
  return std::ifstream(documents_ / file).is_open();
}

}  // namespace pellmire
