#include "common/saved_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <span>
#include <stdexcept>
#include <tuple>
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
};

namespace {

using Table = SavedState::Table;

constexpr std::array setupColumns{Column{"id", "INTEGER", true}, Column{"name", "text"},
                                  Column{"value", "integer"}};
constexpr std::array cupsColumns{Column{"Level", "INTEGER", true}, Column{"Kubok", "integer"}};
constexpr std::array starsColumns{Column{"Key", "INTEGER", true}, Column{"Level", "string"},
                                  Column{"Stars", "integer"}};
constexpr Table setupTable{"setup", setupColumns};
constexpr Table cupsTable{"levels", cupsColumns};
constexpr Table starsTable{"levels", starsColumns};

constexpr const char* settingsFile = "settings.db";
constexpr const char* runnerFile = "runner.db";
constexpr const char* voteFile = "vote";

/// The runner table has a row for a fourth course, which no grid offers.
constexpr int courseRowsPerMonster = 4;

std::string worldFile(int world) { return fmt::format("world{}.db", world); }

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

/// Throws if the file holds the table in another shape than the game's: the game then neither
/// writes into it nor trusts what it reads. A table that is not there yet is no other shape.
void requireShape(Database& database, const Table& table) {
  std::vector<std::tuple<std::string, std::string, bool>> found;
  database.run("SELECT name, type, pk FROM pragma_table_info(?)", {table.name},
               [&](const Database::Row& column) {
                 found.emplace_back(column.text(0), column.text(1), column.number(2) != 0);
               });
  const auto matches = [](const auto& stored, const Column& column) {
    const auto& [name, type, key] = stored;
    return sameWord(name, column.name) && sameWord(type, column.type) && key == column.key;
  };
  if (!found.empty() && !std::ranges::equal(found, table.columns, matches)) {
    throw std::runtime_error(fmt::format("the table {} has another shape", table.name));
  }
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
void raiseStatus(Database& settings, int world, const std::map<int, Cup>& cups) {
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

void SavedState::createSettings() {
  write(settingsFile, setupTable, [](Database& settings) {
    settings.run(createStatement(setupTable));
    const Settings defaults;
    for (int id = 1; id <= settingCount; ++id) {
      const auto row = static_cast<Setting>(id);
      settings.run("INSERT OR IGNORE INTO setup VALUES (?, ?, ?)",
                   {id, toText(row), defaults[row]});
    }
  });
}

void SavedState::createWorlds() {
  for (int number = 1; number <= worldCount; ++number) {
    write(worldFile(number), cupsTable, [](Database& world) {
      world.run(createStatement(cupsTable));
      for (int level = 1; level <= levelsPerWorld; ++level) {
        const Cup cup = level == 1 ? Cup::open : Cup::locked;
        world.run("INSERT OR IGNORE INTO levels VALUES (?, ?)", {level, static_cast<int>(cup)});
      }
    });
  }
}

void SavedState::createRunner() {
  write(runnerFile, starsTable, [](Database& runner) {
    runner.run(createStatement(starsTable));
    int key = 0;
    for (int monster = 1; monster <= runnerMonsterCount; ++monster) {
      for (int course = 1; course <= courseRowsPerMonster; ++course) {
        runner.run("INSERT OR IGNORE INTO levels VALUES (?, ?, 0)",
                   {++key, courseCode(monster, course)});
      }
    }
  });
}

void SavedState::reviseWorlds() {
  std::map<int, std::map<int, Cup>> worlds;
  for (int number = 1; number <= worldCount; ++number) {
    write(worldFile(number), cupsTable, [&](Database& world) {
      unlock(world, 1);
      worlds[number] = readCups(world);
    });
  }
  write(settingsFile, setupTable, [&](Database& settings) {
    for (const auto& [world, cups] : worlds) raiseStatus(settings, world, cups);
  });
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
  write(settingsFile, setupTable, [&](Database& settings) {
    for (const Setting row : {Setting::SOUND, Setting::MUSIC, Setting::LANGUAGE}) {
      setRow(settings, row, mirrors[row]);
    }
  });
}

void SavedState::markMet(Setting flag) {
  write(settingsFile, setupTable, [&](Database& settings) { setRow(settings, flag, 1); });
}

std::map<int, Cup> SavedState::cups(int world) {
  std::map<int, Cup> cups;
  read(worldFile(world), cupsTable, [&](Database& database) { cups = readCups(database); });
  return cups;
}

void SavedState::saveResult(const LevelResult& result) {
  bool firstWin = false;
  std::map<int, Cup> cups;
  const bool cupSaved = write(worldFile(result.world), cupsTable, [&](Database& world) {
    const Cup stored = readCups(world)[result.level];
    if (isWon(result.cup) && (!isWon(stored) || result.cup < stored)) {
      setCup(world, result.level, result.cup);
      firstWin = stored == Cup::open;
    }
    unlock(world, result.level + 1);
    cups = readCups(world);
  });

  write(settingsFile, setupTable, [&](Database& settings) {
    if (cupSaved) {
      if (firstWin && result.world == 1 && result.level == 1) setRow(settings, Setting::FIRST, 1);
      raiseStatus(settings, result.world, cups);
    }
    for (const auto& [row, count] : result.counters) {
      settings.run("UPDATE setup SET value = ifnull(value, 0) + ? WHERE name = ?",
                   {count, toText(row)});
    }
  });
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
  write(runnerFile, starsTable, [&](Database& runner) {
    runner.run("UPDATE levels SET Stars = ?1 WHERE Level = ?2 AND ifnull(Stars + 0, 0) < ?1",
               {stars, courseCode(monster, course)});
  });
}

bool SavedState::hasVoted() const { return exists(voteFile); }

void SavedState::markVoted() {
  const std::filesystem::path file = documents_ / voteFile;
  if (!std::ofstream(file)) device_.log(fmt::format("{}: cannot be created", file.string()));
}

bool SavedState::read(const std::string& file, const Table& table, const Work& work) {
  try {
    Database database(documents_ / file);
    requireShape(database, table);
    work(database);
    return true;
  } catch (const std::runtime_error& error) {
    device_.log(fmt::format("{}: {}", (documents_ / file).string(), error.what()));
    return false;
  }
}

bool SavedState::write(const std::string& file, const Table& table, const Work& work) {
  return read(file, table,
              [&](Database& database) { database.transaction([&] { work(database); }); });
}

bool SavedState::exists(const std::string& file) const {
  return std::ifstream(documents_ / file).is_open();
}

}  // namespace pellmire
