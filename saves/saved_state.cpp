/*
 * Holds progress and settings in memory as rows per file, and hands changed rows to `writer_`. The
 * first use of a file asks the writer for it; its rows come back later as news, which `deliver`
 * passes to `take`. Until then changes wait in `unapplied`, and `take` replays them on the rows
 * read. Once rows are known, `change` edits them in place and gives the writer the whole set if
 * anything differs. Nothing read appears before `deliver` runs, be it from the game, `settle` or
 * `end`.
 */
#include "saves/saved_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <utility>

#include "saves/database.h"
#include "saves/shape.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

// These names are file names, keys of `known_` and `troubles_`, and what `tableOf` and `unkeptOf`
// choose by.
constexpr const char* settingsFile = "settings.db";
constexpr const char* runnerFile = "runner.db";
constexpr const char* voteFile = "vote";

std::string worldFile(int world) { return fmt::format("world{}.db", world); }

// `OR IGNORE` leaves a row whose key is already there, so a second run keeps the player's values
// and adds just the rows that are absent.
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

// The key runs on across monsters, so it depends on the number of courses. With 3 courses each,
// "2_1" has key 4; were that raised to 4, "1_4" would ask for key 4 in an existing table and be
// ignored.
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
// The writer is given pointers to these tables, and a stalled thread of it may outlive the
// `SavedState`, so they stand at namespace scope. The two column names say which column gives a
// row's name and which its value.
const Table setupTable{"setup", setupColumns, "name", "value", fillSettings, settingNames};
const Table cupsTable{"levels", cupsColumns, "Level", "Kubok", fillCups, levelNames};
const Table starsTable{"levels", starsColumns, "Level", "Stars", fillStars, courseNames};

/// The table of a file; a marker has none.
const Table* tableOf(const std::string& file) {
  if (file == settingsFile) return &setupTable;
  if (file == runnerFile) return &starsTable;
  if (file == voteFile) return nullptr;
  // Every other name is taken for a world's file, so a new kind of file needs a branch above this
  // line, and one in `unkeptOf`.
  return &cupsTable;
}

/// The world of a world's file, or 0.
int worldOf(const std::string& file) {
  for (int world = 1; world <= worldCount; ++world) {
    if (file == worldFile(world)) return world;
  }
  return 0;
}

/// Sets a row that the table has.
void set(Rows& rows, const std::string& name, int value) {
  // A name without a row is passed over, not added, so a change cannot bring in rows that the file
  // did not give.
  if (const auto row = rows.find(name); row != rows.end()) row->second = value;
}

void set(Rows& rows, Setting row, int value) { set(rows, std::string(toText(row)), value); }

Rows defaultSettings() {
  const Settings defaults;
  Rows rows;
  for (int id = 1; id <= settingCount; ++id) {
    const auto row = static_cast<Setting>(id);
    rows.emplace(toText(row), defaults[row]);
  }
  return rows;
}

// Goes by level number, not through the rows: their names are text, and numbers outside 1 to
// `levelsPerWorld` are left out this way.
std::map<int, Cup> cupsOf(const Rows& rows) {
  std::map<int, Cup> cups;
  for (int level = 1; level <= levelsPerWorld; ++level) {
    if (const auto row = rows.find(std::to_string(level)); row != rows.end()) {
      cups[level] = static_cast<Cup>(row->second);
    }
  }
  return cups;
}

Unkept unkeptOf(const fs::path& folder, const std::string& file) {
  if (file == settingsFile) return {Unkept::What::settings, 0, folder / file};
  if (file == runnerFile) return {Unkept::What::stars, 0, folder / file};
  if (file == voteFile) return {Unkept::What::vote, 0, folder / file};
  return {Unkept::What::cups, worldOf(file), folder / file};
}

}  // namespace

// The runner table stores these codes and stars are looked up by them, so with another format the
// rows already saved would no longer be found.
std::string courseCode(int monster, int course) { return fmt::format("{}_{}", monster, course); }

SavedState::SavedState(fs::path documents, engine::Device& device, std::optional<FolderLock> lock,
                       SaveWriter::StartThread startThread)
    : writer_(std::move(documents), std::move(lock), std::move(startThread)), device_(device) {}

SavedState::~SavedState() {
  // A destructor is noexcept by default, so an exception that left it would end the program. After
  // an earlier `end` this call just copies the stored result.
  try {
    end();
  } catch (const std::exception&) {
    // Out of memory, or a console that is gone: what was not kept is lost either way.
  }
}

void SavedState::peekLanguage(const fs::path& documents, Settings& mirrors) {
  try {
    // Has a connection of its own and goes past the writer, so it needs no `SavedState`. Without a
    // LANGUAGE row the callback does not run, and `Settings::set` refuses a number that is no
    // language; either way the mirror stays.
    Database settings(documents / settingsFile, Database::Access::readOnly);
    settings.run("SELECT value FROM setup WHERE name = ?", {toText(Setting::LANGUAGE)},
                 [&](const Database::Row& row) { mirrors.set(Setting::LANGUAGE, row.number(0)); });
  } catch (const DatabaseError&) {
    // Then the texts stay in the language they are in.
  }
}

void SavedState::open() {
  known(settingsFile);  // first, so that a trouble is told in the stored language
  writer_.probe();
  for (int world = 1; world <= worldCount; ++world) known(worldFile(world));
  known(runnerFile);
  known(voteFile);
}

void SavedState::reviseWorlds() {
  // Set before the loop: worlds already read are revised here, and those still to come are revised
  // by `take`, which looks at this flag.
  revised_ = true;
  for (int world = 1; world <= worldCount; ++world) {
    if (known(worldFile(world)).rows) revise(worldFile(world));
  }
}

void SavedState::revise(const std::string& file) {
  if (const int world = worldOf(file)) {
    // Here 4 is `Cup::locked` and 0 is `Cup::open`. If level 1 is not locked the rows stay equal
    // and `change` writes nothing.
    change(file, [](Rows& cups) {
      if (const auto first = cups.find("1"); first != cups.end() && first->second == 4) {
        first->second = 0;
      }
    });
    raiseStatus(world);
  }
  // A status needs both the world's cups and the settings, which may arrive in either order.
  // Whichever comes second raises it: a world's file for its own world, the settings for all
  // worlds.
  if (file == settingsFile) {
    for (int world = 1; world <= worldCount; ++world) raiseStatus(world);
  }
}

void SavedState::deliver() {
  for (SaveNews& news : writer_.news()) take(std::move(news));
}

void SavedState::settle() {
  // A file read just now may have changes to make on it.
  for (int keeps = -1; keeps != keeps_;) {
    // Noted before the pass, so that a `keep` made by `deliver` leaves the two counts different
    // and brings another pass. Starting from -1 makes sure of the first one.
    keeps = keeps_;
    writer_.settle();
    deliver();
  }
}

void SavedState::take(SaveNews news) {
  switch (news.kind) {
    case SaveNews::Kind::log: device_.log(news.line); return;
    case SaveNews::Kind::trouble: takeTrouble(news); return;
    case SaveNews::Kind::read:
    case SaveNews::Kind::kept: break;
  }
  // Read or kept: its troubles are over, before the changes that wait for it are made. A file read
  // says nothing of the folder, nor does the folder taking a new file; a file kept clears the
  // folder's troubles too.
  std::set<SaveTrouble> over;
  if (!news.file.empty()) {
    std::vector<std::string> clear{news.file};
    // The empty name is the key under which `takeTrouble` files the folder's troubles.
    if (news.kind == SaveNews::Kind::kept) clear.emplace_back();
    for (const std::string& file : clear) {
      if (const auto found = troubles_.find(file); found != troubles_.end()) {
        over.insert(found->second.first);
        troubles_.erase(found);
      }
    }
  }
  if (news.kind == SaveNews::Kind::read) {
    Known& file = known_[news.file];
    file.rows = std::move(news.rows);
    // A copy from before the replay, to tell whether the waiting changes altered anything; if not,
    // the file is not written.
    const Rows stored = *file.rows;
    // The list is emptied as it is taken, so each change is made once, even if the file is read
    // again.
    for (const Change& change : std::exchange(file.unapplied, {})) change(*file.rows);
    if (*file.rows != stored) keep(news.file, *file.rows);
    if (revised_) revise(news.file);
    ++version_;
    if (news.file == settingsFile && onLateSettings) onLateSettings();
  }
  if (over.empty()) return;
  // The others still in trouble are told again, so that none is forgotten.
  std::set<SaveTrouble> lasting;
  for (const auto& [file, trouble] : troubles_) lasting.insert(trouble.first);
  // If two files share a trouble and one is kept, `onTrouble` is called again with the other's
  // path alone, and `onTroubleOver` is not called until that one is clear too.
  for (const SaveTrouble trouble : lasting) tellTrouble(trouble);
  for (const SaveTrouble trouble : over) {
    if (!lasting.contains(trouble) && onTroubleOver) onTroubleOver(trouble);
  }
}

void SavedState::takeTrouble(const SaveNews& news) {
  if (isEvent(news.trouble)) {
    if (onTrouble) onTrouble(news.trouble, {news.where});
    return;
  }
  // A trouble of the folder is told once for all of its files.
  const bool folder = ofFolder(news.trouble);
  const fs::path where = folder ? writer_.folder() : news.where;
  const auto [slot, added] = troubles_.try_emplace(folder ? "" : news.file, news.trouble, where);
  // A try that fails again with the same trouble is not told twice; a different trouble takes the
  // slot and is told.
  if (!added && slot->second.first == news.trouble) return;
  slot->second = {news.trouble, where};
  tellTrouble(news.trouble);
}

void SavedState::tellTrouble(SaveTrouble trouble) {
  std::vector<fs::path> where;
  for (const auto& [file, told] : troubles_) {
    if (told.first == trouble) where.push_back(told.second);
  }
  if (onTrouble && !where.empty()) onTrouble(trouble, where);
}

void SavedState::load(Settings& mirrors, std::initializer_list<Setting> only) {
  const std::optional<Rows>& rows = known(settingsFile).rows;
  if (!rows) return;
  for (const auto& [name, value] : *rows) {
    const std::optional<Setting> row = settingNamed(name);
    // An empty `only` means every row. Names that `settingNamed` does not know are skipped.
    if (row && (only.size() == 0 || std::ranges::count(only, *row) > 0)) mirrors.set(*row, value);
  }
}

void SavedState::saveSwitches(const Settings& mirrors) {
  // While the file is not known, the screens show the defaults and what the player has changed.
  const Known& settings = known(settingsFile);
  // A copy, with the waiting changes replayed on it. Say the file is unread and SOUND is switched
  // from 1 to 0: the first save queues a change, and the next finds 0 already shown and queues
  // none.
  Rows shown = settings.rows.value_or(defaultSettings());
  if (!settings.rows) {
    for (const Change& change : settings.unapplied) change(shown);
  }
  for (const Setting row : {Setting::SOUND, Setting::MUSIC, Setting::LANGUAGE}) {
    const std::string name(toText(row));
    if (shown[name] == mirrors[row]) continue;
    // The value is captured by copy, since the change may run much later, in `take`, when the
    // mirrors may hold something else.
    change(settingsFile, [name, value = mirrors[row]](Rows& rows) { set(rows, name, value); });
  }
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
      // Won cups run from gold, 1, to bronze, 3, so the smaller is better: gold over a stored
      // silver is 1 < 2 and is kept, bronze over silver is not. An open or locked level takes any
      // won cup.
      if (isWon(result.cup) && (!isWon(stored) || result.cup < stored)) {
        row->second = static_cast<int>(result.cup);
      }
    }
    // After a world's last level there is no next row, and nothing opens. A next level that is
    // already open or won keeps its cup.
    if (const auto next = cups.find(std::to_string(result.level + 1));
        next != cups.end() && next->second == static_cast<int>(Cup::locked)) {
      next->second = static_cast<int>(Cup::open);
    }
  });
  // Taken after the change above, so it holds the new cup if the world's file is known. If it is
  // not, the map is empty and `first` rests on this result alone.
  const std::map<int, Cup> cups = this->cups(result.world);
  const bool first = result.world == 1 && result.level == 1 &&
                     (isWon(result.cup) || (cups.contains(1) && isWon(cups.at(1))));
  // The counters and the status in one transaction, so that a kill leaves both or neither.
  change(settingsFile, [result, first, status = statusEarned(result.world)](Rows& settings) {
    for (const auto& [row, count] : result.counters) {
      if (const auto total = settings.find(std::string(toText(row))); total != settings.end()) {
        // Added as `long long` and then clamped, so a total at `INT_MAX` stays there instead of
        // overflowing.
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
  // A level without a row counts as not won, so a world that is unread or incomplete earns
  // nothing. With all levels won the status is 1, or 2 if every cup is gold.
  if (won < levelsPerWorld) return std::nullopt;
  const bool allGold =
      std::ranges::all_of(cups, [](const auto& level) { return level.second == Cup::gold; });
  return allGold ? 2 : 1;
}

void SavedState::raiseStatus(int world) {
  // Made once both files are known, and not kept aside as a change of the player's.
  const std::optional<int> status = statusEarned(world);
  if (!status || !known(settingsFile).rows) return;
  change(settingsFile, [world, status = *status](Rows& settings) {
    const auto row = settings.find(std::string(toText(worldStatus(world))));
    // Goes only upwards: a stored 2 stays when the cups earn 1.
    if (row != settings.end() && row->second < status) row->second = status;
  });
}

std::map<std::string, int> SavedState::stars() {
  std::map<std::string, int> stars;
  if (const std::optional<Rows>& rows = known(runnerFile).rows) {
    // Clamped for the reader only; the row keeps its stored number, and `saveStars` compares with
    // that.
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

bool SavedState::hasVoted() {
  const std::optional<Rows>& rows = known(voteFile).rows;
  // An unread file or an absent row counts as not voted.
  return rows && rows->contains(std::string(markerRow)) && rows->at(std::string(markerRow)) == 1;
}

void SavedState::markVoted() {
  change(voteFile, [](Rows& marker) { marker[std::string(markerRow)] = 1; });
}

void SavedState::review() { writer_.review(); }

std::vector<Unkept> SavedState::end() {
  if (ended_) return *ended_;
  // Fixed once, so that all passes of the loop below share one time limit instead of each getting
  // its own.
  const auto by = SaveWriter::Clock::now() + SaveWriter::lockWait;
  // What another program put back since the last write is brought back to what the game knows.
  writer_.review();
  std::vector<std::string> lost;
  // A file read in the last pass has the player's changes made on it then, and goes once more.
  for (int keeps = -1; keeps != keeps_;) {
    keeps = keeps_;
    // Each pass replaces the list, so a file that failed at first and was kept later is not
    // reported.
    lost = writer_.end(by);
    deliver();
  }
  std::vector<Unkept> unkept;
  for (const std::string& file : lost) unkept.push_back(unkeptOf(writer_.folder(), file));
  // The writer was never given rows for a file that could not be read, so changes still waiting
  // for one are looked for here.
  for (const auto& [file, known] : known_) {
    if (!known.rows && !known.unapplied.empty()) {
      unkept.push_back(unkeptOf(writer_.folder(), file));
    }
  }
  for (const Unkept& file : unkept) {
    device_.log(fmt::format("{}: what the game could not write to it is lost", file.file.string()));
  }
  ended_ = unkept;
  return unkept;
}

SavedState::Known& SavedState::known(const std::string& file) {
  Known& known = known_[file];
  // Marked as asked first, so the read is requested once. The rows are still empty on return from
  // the first call, as only `take` fills them in. The reference stays good while other files are
  // added, since a `std::map` does not move its elements.
  if (!std::exchange(known.asked, true)) writer_.read(file, tableOf(file));
  return known;
}

void SavedState::change(const std::string& file, const Change& change) {
  Known& known = this->known(file);
  if (!known.rows) {
    known.unapplied.push_back(change);
  } else {
    const Rows before = *known.rows;
    change(*known.rows);
    // A change without effect ends here: no write, and no trouble told again.
    if (*known.rows == before) return;
    keep(file, *known.rows);
  }
  // Something new that the file or its folder cannot keep now: the trouble is told again, though
  // its notice may have gone.
  for (const std::string& name : {file, std::string()}) {
    if (const auto found = troubles_.find(name); found != troubles_.end()) {
      tellTrouble(found->second.first);
    }
  }
}

void SavedState::keep(const std::string& file, const Rows& rows) {
  // Counted so that the loops in `settle` and `end` notice work handed over while they deliver
  // news.
  ++keeps_;
  writer_.keep(file, tableOf(file), rows);
}

}  // namespace pellmire
