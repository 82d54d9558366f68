#include "common/saved_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>

#include "common/database.h"
#include "common/scene_names.h"

namespace pellmire {
namespace {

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

std::vector<std::string> settingNames() {
  std::vector<std::string> names;
  for (int id = 1; id <= settingCount; ++id) {
    names.emplace_back(toText(static_cast<Setting>(id)));
  }
  return names;
}

void fillCups(Database& world) {
  for (int level = 1; level <= levelsPerWorld; ++level) {
    const Cup cup = level == 1 ? Cup::open : Cup::locked;
    world.run("INSERT OR IGNORE INTO levels (Level, Kubok) VALUES (?, ?)",
              {level, static_cast<int>(cup)});
  }
}

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (int level = 1; level <= levelsPerWorld; ++level) names.push_back(std::to_string(level));
  return names;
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

std::vector<std::string> courseNames() {
  std::vector<std::string> names;
  for (int monster = 1; monster <= runnerMonsterCount; ++monster) {
    for (int course = 1; course <= courseRowsPerMonster; ++course) {
      names.push_back(courseCode(monster, course));
    }
  }
  return names;
}

constexpr std::array setupColumns{Column{"id", "INTEGER", true}, Column{"name", "text"},
                                  Column{"value", "integer"}};
constexpr std::array cupsColumns{Column{"Level", "INTEGER", true}, Column{"Kubok", "integer"}};
constexpr std::array starsColumns{Column{"Key", "INTEGER", true}, Column{"Level", "string"},
                                  Column{"Stars", "integer"}};
const Table setupTable{"setup", setupColumns, "name", "value", fillSettings, settingNames};
const Table cupsTable{"levels", cupsColumns, "Level", "Kubok", fillCups, levelNames};
const Table starsTable{"levels", starsColumns, "Level", "Stars", fillStars, courseNames};

const Table& tableOf(const std::string& file) {
  if (file == settingsFile) return setupTable;
  if (file == runnerFile) return starsTable;
  return cupsTable;
}

/// Sets a row that the table has.
void set(Rows& rows, const std::string& name, int value) {
  if (const auto row = rows.find(name); row != rows.end()) row->second = value;
}

void set(Rows& rows, Setting row, int value) { set(rows, std::string(toText(row)), value); }

std::map<int, Cup> cupsOf(const Rows& rows) {
  std::map<int, Cup> cups;
  for (int level = 1; level <= levelsPerWorld; ++level) {
    if (const auto row = rows.find(std::to_string(level)); row != rows.end()) {
      cups[level] = static_cast<Cup>(row->second);
    }
  }
  return cups;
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

void SavedState::open() {
  known(settingsFile);  // first, so that a trouble is told in the stored language
  files_.probe();
  for (int world = 1; world <= worldCount; ++world) known(worldFile(world));
  known(runnerFile);
}

void SavedState::reviseWorlds() {
  for (int world = 1; world <= worldCount; ++world) {
    change(worldFile(world), [](Rows& cups) {
      if (const auto first = cups.find("1"); first != cups.end() && first->second == 4) {
        first->second = 0;
      }
    });
    raiseStatus(world);
  }
}

void SavedState::deliver() {
  for (SaveNews& news : files_.news()) take(std::move(news));
}

void SavedState::take(SaveNews news) {
  switch (news.kind) {
    case SaveNews::Kind::log: device_.log(news.line); return;
    case SaveNews::Kind::saved:
      if (onSaved) onSaved();
      return;
    case SaveNews::Kind::read: {
      Known& file = known_[news.file];
      file.rows = std::move(news.rows);
      for (const SaveFiles::Change& change : file.unapplied) change(*file.rows);
      file.unapplied.clear();
      ++version_;
      for (int world = 1; world <= worldCount; ++world) raiseStatus(world);
      return;
    }
    case SaveNews::Kind::trouble: {
      // A file begun afresh while the game knew its rows gets them back.
      const auto file = known_.find(news.file);
      if (news.trouble == SaveTrouble::setAside && file != known_.end() && file->second.rows) {
        files_.write(news.file, tableOf(news.file), [kept = *file->second.rows](Rows& rows) {
          for (const auto& [name, value] : kept) set(rows, name, value);
        });
      }
      if (onTrouble) onTrouble(news.trouble, news.where);
      return;
    }
  }
}

void SavedState::load(Settings& mirrors, std::initializer_list<Setting> only) {
  const std::optional<Rows>& rows = known(settingsFile).rows;
  if (!rows) return;
  for (const auto& [name, value] : *rows) {
    const std::optional<Setting> row = settingNamed(name);
    if (row && (only.size() == 0 || std::ranges::count(only, *row) > 0)) mirrors.set(*row, value);
  }
}

void SavedState::saveSwitches(const Settings& mirrors) {
  std::vector<std::pair<Setting, int>> switches;
  for (const Setting row : {Setting::SOUND, Setting::MUSIC, Setting::LANGUAGE}) {
    switches.emplace_back(row, mirrors[row]);
  }
  change(settingsFile, [switches](Rows& settings) {
    for (const auto& [row, value] : switches) set(settings, row, value);
  });
}

void SavedState::markMet(Setting flag) {
  change(settingsFile, [flag](Rows& settings) { set(settings, flag, 1); });
}

std::map<int, Cup> SavedState::cups(int world) {
  const std::optional<Rows>& rows = known(worldFile(world)).rows;
  return rows ? cupsOf(*rows) : std::map<int, Cup>();
}

void SavedState::saveResult(const LevelResult& result) {
  change(worldFile(result.world), [result](Rows& cups) {
    if (const auto row = cups.find(std::to_string(result.level)); row != cups.end()) {
      const auto stored = static_cast<Cup>(row->second);
      if (isWon(result.cup) && (!isWon(stored) || result.cup < stored)) {
        row->second = static_cast<int>(result.cup);
      }
    }
    if (const auto next = cups.find(std::to_string(result.level + 1));
        next != cups.end() && next->second == static_cast<int>(Cup::locked)) {
      next->second = static_cast<int>(Cup::open);
    }
  });
  const std::map<int, Cup> cups = this->cups(result.world);
  const bool first = result.world == 1 && result.level == 1 &&
                     (isWon(result.cup) || (cups.contains(1) && isWon(cups.at(1))));
  // The counters and the status in one transaction, so that a kill leaves both or neither.
  change(settingsFile, [result, first, status = statusEarned(result.world)](Rows& settings) {
    for (const auto& [row, count] : result.counters) {
      if (const auto total = settings.find(std::string(toText(row))); total != settings.end()) {
        total->second = static_cast<int>(
            std::clamp<long long>(static_cast<long long>(total->second) + count, INT_MIN, INT_MAX));
      }
    }
    if (status) set(settings, worldStatus(result.world), *status);
    if (first) set(settings, Setting::FIRST, 1);
  });
}

std::optional<int> SavedState::statusEarned(int world) {
  const std::map<int, Cup> cups = this->cups(world);
  const auto won =
      std::ranges::count_if(cups, [](const auto& level) { return isWon(level.second); });
  if (won < levelsPerWorld) return std::nullopt;
  const bool allGold =
      std::ranges::all_of(cups, [](const auto& level) { return level.second == Cup::gold; });
  return allGold ? 2 : 1;
}

void SavedState::raiseStatus(int world) {
  const std::optional<int> status = statusEarned(world);
  if (!status) return;
  change(settingsFile,
         [world, status = *status](Rows& settings) { set(settings, worldStatus(world), status); });
}

std::map<std::string, int> SavedState::stars() {
  std::map<std::string, int> stars;
  if (const std::optional<Rows>& rows = known(runnerFile).rows) {
    for (const auto& [code, count] : *rows) stars[code] = std::clamp(count, 0, 3);
  }
  return stars;
}

void SavedState::saveStars(int monster, int course, int stars) {
  change(runnerFile, [code = courseCode(monster, course), stars](Rows& runner) {
    if (const auto row = runner.find(code); row != runner.end() && row->second < stars) {
      row->second = stars;
    }
  });
}

bool SavedState::hasVoted() const { return std::ifstream(files_.documents() / voteFile).is_open(); }

void SavedState::markVoted() {
  const fs::path file = files_.documents() / voteFile;
  if (!std::ofstream(file)) device_.log(fmt::format("{}: cannot be created", file.string()));
}

bool SavedState::flush(SaveFiles::Clock::duration patience) {
  const bool done = files_.flush(patience);
  deliver();
  return done;
}

std::vector<fs::path> SavedState::finish() {
  std::vector<fs::path> lost = files_.finish();
  deliver();
  for (const fs::path& file : lost) {
    device_.log(fmt::format("{}: what the game could not write to it is lost", file.string()));
  }
  return lost;
}

SavedState::Known& SavedState::known(const std::string& file) {
  Known& known = known_[file];
  if (!std::exchange(known.asked, true)) files_.read(file, tableOf(file));
  return known;
}

void SavedState::change(const std::string& file, SaveFiles::Change change) {
  Known& known = this->known(file);
  if (known.rows) {
    const Rows before = *known.rows;
    change(*known.rows);
    if (*known.rows == before) return;
  } else {
    known.unapplied.push_back(change);
  }
  files_.write(file, tableOf(file), std::move(change));
}

}  // namespace pellmire
