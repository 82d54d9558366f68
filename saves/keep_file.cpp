#include "saves/keep_file.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "saves/database.h"
#include "saves/folder_lock.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const std::string& why) { throw DatabaseError(Failure::damaged, why); }

std::string createStatement(const Table& table) {
  std::string columns;
  for (const Column& column : table.columns) {
    columns += fmt::format("{}{} {}{}", columns.empty() ? "" : ", ", column.name, column.type,
                           column.key ? " PRIMARY KEY" : "");
  }
  return fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, columns);
}

/// Makes sure that the game's statements can use the file: it is whole, holds nothing that acts
/// behind them, and holds the table with every column that they name, or no table at all, in
/// which case the table is made. Columns and tables of a later edition are let be; a file with
/// tables but not the game's is another program's, and is not written into.
void adopt(Database& database, const Table& table) {
  database.run("PRAGMA quick_check", {}, [](const Database::Row& verdict) {
    if (verdict.text(0) != "ok") refuse("the database is damaged");
  });
  database.run("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')", {},
               [](const Database::Row& found) {
                 refuse(fmt::format("it holds a {} that the game does not make, {}", found.text(0),
                                    found.text(1)));
               });

  int columns = 0;
  int keys = 0;
  database.run("SELECT count(*), count(NULLIF(pk, 0)) FROM pragma_table_info(?)", {table.name},
               [&](const Database::Row& counted) {
                 columns = counted.number(0);
                 keys = counted.number(1);
               });
  if (columns == 0) {
    database.run("SELECT name FROM sqlite_master WHERE type = 'table' LIMIT 1", {},
                 [&](const Database::Row& other) {
                   refuse(fmt::format("it holds a table {} of another program's and no table {}",
                                      other.text(0), table.name));
                 });
    database.run(createStatement(table));
    return;
  }
  for (const Column& column : table.columns) {
    // SQL takes names and types regardless of case.
    bool found = false;
    database.run(
        "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE AND "
        "type = ?3 COLLATE NOCASE AND (pk != 0) = ?4",
        {table.name, column.name, column.type, column.key ? 1 : 0},
        [&](const Database::Row&) { found = true; });
    if (!found) {
      refuse(fmt::format("its table {} has no column {} {}{}", table.name, column.name, column.type,
                         column.key ? " PRIMARY KEY" : ""));
    }
  }
  if (keys != 1) refuse(fmt::format("its table {} has another key", table.name));
}

Rows readRows(Database& database, const Table& table) {
  Rows rows;
  database.run(fmt::format("SELECT {}, {} FROM {}", table.rowName, table.rowValue, table.name), {},
               [&](const Database::Row& row) { rows.emplace(row.text(0), row.number(1)); });
  return rows;
}

/// The rows, with the default ones that are missing added; a row that cannot be added (a later
/// edition's column wants a value that the game does not know) makes the file one that the game
/// cannot take as its own.
Rows neededRows(Database& database, const Table& table) {
  Rows rows = readRows(database, table);
  const auto missing = [&] {
    for (const std::string& name : table.needed()) {
      if (!rows.contains(name)) return std::optional(name);
    }
    return std::optional<std::string>();
  };
  if (!missing()) return rows;
  table.fill(database);
  rows = readRows(database, table);
  if (const auto lost = missing()) {
    refuse(fmt::format("its table {} cannot take the row {}", table.name, *lost));
  }
  return rows;
}

/// Brings the rows that the file has to their values in `wanted`, and gives what it then holds.
/// A row that only a later edition's file had is not the game's to make.
Rows store(Database& database, const Table& table, const Rows& found, const Rows& wanted) {
  Rows now = found;
  for (const auto& [name, value] : wanted) {
    const auto row = now.find(name);
    if (row == now.end() || row->second == value) continue;
    database.run(
        fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", table.name, table.rowValue, table.rowName),
        {value, name});
    if (database.changes() == 0)
      refuse(fmt::format("its table {} has no row {}", table.name, name));
    row->second = value;
  }
  return now;
}

/// "20261229-1803", the local time to the minute.
std::string timeStamp() {
  return fmt::format("{:%Y%m%d-%H%M}", fmt::localtime(std::time(nullptr)));
}

SaveTrouble troubleOfErrno(int error, const fs::path& folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return SaveTrouble::full;
    case ENAMETOOLONG: return SaveTrouble::tooLong;
    case EACCES:
    case EPERM:
    case EROFS: return folderTrouble(folder).value_or(SaveTrouble::fileDenied);
    default: return folderTrouble(folder).value_or(SaveTrouble::other);
  }
}

SaveTrouble troubleOf(Failure failure, const fs::path& folder) {
  switch (failure) {
    case Failure::locked: return SaveTrouble::locked;
    case Failure::full: return SaveTrouble::full;
    case Failure::denied: return folderTrouble(folder).value_or(SaveTrouble::fileDenied);
    case Failure::damaged:
    case Failure::other: return folderTrouble(folder).value_or(SaveTrouble::other);
  }
  return SaveTrouble::other;
}

void tell(FileOutcome& outcome, const std::string& file, SaveTrouble trouble, const fs::path& where,
          std::string line) {
  outcome.news.push_back(
      {.kind = SaveNews::Kind::trouble, .file = file, .trouble = trouble, .where = where});
  outcome.news.push_back({.kind = SaveNews::Kind::log, .line = std::move(line)});
}

bool standsThere(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

/// Moves what stands at the name in the folder aside, itself and not what a link names, under a
/// name that says so and when: its new path, or nothing, with the outcome's trouble, if it cannot
/// be moved.
std::optional<fs::path> moveAside(const fs::path& folder, const std::string& name,
                                  FileOutcome& outcome) {
  const std::string base = fmt::format("{}.damaged-{}", name, timeStamp());
  fs::path aside = folder / base;
  for (int copy = 2; standsThere(aside); ++copy) aside = folder / fmt::format("{}-{}", base, copy);
  std::error_code failed;
  fs::rename(folder / name, aside, failed);
  if (failed) {
    outcome.trouble = SaveTrouble::cannotSetAside;
    outcome.why += ", and it cannot be set aside: " + failed.message();
    return std::nullopt;
  }
  return aside;
}

/// Moves what is at the file's name aside; false, with the outcome's trouble, if it cannot be.
/// `kept` tells whether the fresh file gets what the game knew.
bool setAside(const fs::path& folder, const std::string& file, const std::string& why, bool kept,
              FileOutcome& outcome) {
  const fs::path path = folder / file;
  const std::optional<fs::path> aside = moveAside(folder, file, outcome);
  if (!aside) return false;
  // A journal left beside the file belongs to it, and would spoil the fresh one.
  for (const std::string_view beside : besideNames) {
    const fs::path along = path.string() + std::string(beside);
    std::error_code failed;
    if (standsThere(along)) fs::rename(along, aside->string() + std::string(beside), failed);
  }
  tell(outcome, file, kept ? SaveTrouble::keptAside : SaveTrouble::setAside, *aside,
       fmt::format("{}: {}; set aside as {}, and begun afresh{}", path.string(), why,
                   aside->string(), kept ? " with all that the game knew" : ""));
  return true;
}

/// Moves aside what stands beside the file under one of the library's names for it and is not a
/// regular file: the library would wait for good to read a pipe there, and write through a link.
/// The file itself is kept. False, with the outcome's trouble, if one cannot be moved.
bool setAsideWhatIsBeside(const fs::path& folder, const std::string& file, FileOutcome& outcome) {
  for (const std::string_view beside : besideNames) {
    const std::string name = file + std::string(beside);
    const fs::path path = folder / name;
    const std::optional<std::string> found = notAFile(path);
    if (!found) continue;
    outcome.why = fmt::format("{} is {}", path.string(), *found);
    const std::optional<fs::path> aside = moveAside(folder, name, outcome);
    if (!aside) return false;
    outcome.why.clear();
    tell(outcome, file, SaveTrouble::keptAside, *aside,
         fmt::format("{}: it is {}; set aside as {}, and {} kept as it was", path.string(), *found,
                     aside->string(), (folder / file).string()));
  }
  return true;
}

FileOutcome tryDatabase(const fs::path& folder, const FileWork& work) {
  const fs::path path = folder / work.file;
  FileOutcome outcome{.where = path};
  if (fs::absolute(path).string().size() > Database::longestPath()) {
    outcome.trouble = SaveTrouble::tooLong;
    outcome.why = fmt::format("its path is longer than {} characters", Database::longestPath());
    return outcome;
  }
  if (!setAsideWhatIsBeside(folder, work.file, outcome)) return outcome;
  for (bool firstTry = true;; firstTry = false) {
    try {
      Database database(path, Database::Access::readWrite, 0);
      bool changedBehind = false;
      database.transaction(
          [&] {
            adopt(database, *work.table);
            const Rows found = neededRows(database, *work.table);
            changedBehind = firstTry && work.rows && work.stored && found != *work.stored;
            outcome.rows = work.rows ? store(database, *work.table, found, *work.rows) : found;
          },
          work.rows ? Database::Intent::write : Database::Intent::read);
      outcome.result = FileOutcome::Result::done;
      if (changedBehind) {
        tell(outcome, work.file, SaveTrouble::restored, path,
             fmt::format("{}: another program emptied, removed or changed it; all that the game "
                         "knew is back in it",
                         path.string()));
      }
      // Told as soon as it is read, rather than when the first win is lost.
      if (database.readOnly()) {
        tell(outcome, work.file, SaveTrouble::fileDenied, path,
             fmt::format("{}: the game may not write to it", path.string()));
      }
      return outcome;
    } catch (const DatabaseError& error) {
      outcome.why = error.what();
      if (error.failure == Failure::damaged && firstTry) {
        // What the game knew goes into the fresh file by this same try.
        const bool kept = work.stored.has_value() || work.rows.has_value();
        if (!setAside(folder, work.file, error.what(), kept, outcome)) return outcome;
        continue;
      }
      outcome.result = error.failure == Failure::locked ? FileOutcome::Result::held
                                                        : FileOutcome::Result::failed;
      outcome.trouble = troubleOf(error.failure, folder);
      return outcome;
    }
  }
}

/// A marker holds nothing but its being there, and is only ever made.
FileOutcome tryMarker(const fs::path& folder, const FileWork& work) {
  const fs::path path = folder / work.file;
  FileOutcome outcome{.where = path};
  bool wanted = work.rows && work.rows->contains(std::string(markerRow)) &&
                work.rows->at(std::string(markerRow)) == 1;
  struct stat found {};
  bool there = ::lstat(path.c_str(), &found) == 0;
  if (there && S_ISLNK(found.st_mode)) {
    // Made through the link, the marker would be made outside the folder. A link to what is there
    // was taken as the marker, and a marker of the folder's own takes its place.
    const bool made = ::stat(path.c_str(), &found) == 0;
    outcome.why = "it is a link";
    if (!setAside(folder, work.file, outcome.why, made || wanted, outcome)) return outcome;
    outcome.why.clear();
    there = false;
    wanted = wanted || made;
  }
  if (wanted && !there) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
      const int error = errno;  // which the calls below may change
      outcome.trouble = troubleOfErrno(error, folder);
      outcome.why = std::strerror(error);
      return outcome;
    }
    ::close(descriptor);
    there = true;
  }
  outcome.result = FileOutcome::Result::done;
  outcome.rows = {{std::string(markerRow), there ? 1 : 0}};
  return outcome;
}

FileOutcome tryFolder(const fs::path& folder) {
  const std::optional<SaveTrouble> trouble = folderTrouble(folder);
  return {.result = trouble ? FileOutcome::Result::failed : FileOutcome::Result::done,
          .trouble = trouble.value_or(SaveTrouble::other),
          .where = folder,
          .why = "no file can be made in it"};
}

}  // namespace

FileOutcome tryFile(const fs::path& folder, const FileWork& work) {
  try {
    if (work.file.empty()) return tryFolder(folder);
    if (!work.table) return tryMarker(folder, work);
    return tryDatabase(folder, work);
  } catch (const std::exception& error) {
    // Out of memory, or a call on the folder that threw: a failure like any other.
    return {.trouble = SaveTrouble::other, .where = folder / work.file, .why = error.what()};
  }
}

std::optional<SaveTrouble> folderTrouble(const fs::path& folder) {
  if (const std::optional<SaveTrouble> unmade = makeFolder(folder)) return unmade;
  const fs::path probe = folder / fmt::format(".write-test-{}", getpid());
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const int error = errno;
  if (descriptor >= 0) {
    ::close(descriptor);
    ::unlink(probe.c_str());
    return std::nullopt;
  }
  switch (error) {
    case EEXIST: return std::nullopt;
    case ENOTDIR: return SaveTrouble::notFolder;
    case ENOSPC:
    case EDQUOT: return SaveTrouble::full;
    case ENAMETOOLONG: return SaveTrouble::tooLong;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT: return SaveTrouble::denied;
    default: return SaveTrouble::other;
  }
}

}  // namespace pellmire
