#include "saves/keep_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "saves/database.h"
#include "saves/folder_lock.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

/// The longest path by which the database library opens a file.
constexpr std::size_t longestDatabasePath = 512;

/// As SQL compares names: regardless of case.
bool sameWord(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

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

/// A folder, a link to nothing or anything else that is not a file, at a save's name.
void refuseWhatIsNoFile(const fs::path& file) {
  std::error_code ignored;  // then opening the file says why
  const fs::file_status entry = fs::symlink_status(file, ignored);
  if (!fs::exists(entry)) return;
  const fs::file_status target = fs::status(file, ignored);
  if (!fs::exists(target)) refuse("it is a link to nothing");
  if (!fs::is_regular_file(target)) refuse("it is not a file");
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

/// Moves what is at the file's name aside; false, with the outcome's trouble, if it cannot be.
bool setAside(const fs::path& folder, const FileWork& work, const std::string& why,
              FileOutcome& outcome) {
  const fs::path path = folder / work.file;
  const std::string name = fmt::format("{}.damaged-{}", work.file, timeStamp());
  std::error_code failed;
  fs::path aside = folder / name;
  for (int copy = 2; fs::exists(fs::symlink_status(aside, failed)); ++copy) {
    aside = folder / fmt::format("{}-{}", name, copy);
  }
  fs::rename(path, aside, failed);
  if (failed) {
    outcome.trouble = SaveTrouble::cannotSetAside;
    outcome.why += ", and it cannot be set aside: " + failed.message();
    return false;
  }
  // A journal left beside the file belongs to it, and would spoil the fresh one.
  const fs::path journal = path.string() + "-journal";
  if (fs::exists(journal, failed)) fs::rename(journal, aside.string() + "-journal", failed);
  // What the game knew goes into the fresh file by this same try.
  const bool kept = work.stored.has_value() || work.rows.has_value();
  tell(outcome, work.file, kept ? SaveTrouble::keptAside : SaveTrouble::setAside, aside,
       fmt::format("{}: {}; set aside as {}, and begun afresh{}", path.string(), why,
                   aside.string(), kept ? " with all that the game knew" : ""));
  return true;
}

FileOutcome tryDatabase(const fs::path& folder, const FileWork& work) {
  const fs::path path = folder / work.file;
  FileOutcome outcome{.where = path};
  if (fs::absolute(path).string().size() > longestDatabasePath) {
    outcome.trouble = SaveTrouble::tooLong;
    outcome.why = fmt::format("its path is longer than {} characters", longestDatabasePath);
    return outcome;
  }
  for (bool firstTry = true;; firstTry = false) {
    try {
      refuseWhatIsNoFile(path);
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
        if (!setAside(folder, work, error.what(), outcome)) return outcome;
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
  const bool wanted = work.rows && work.rows->contains(std::string(markerRow)) &&
                      work.rows->at(std::string(markerRow)) == 1;
  struct stat found {};
  bool there = ::stat(path.c_str(), &found) == 0;
  if (wanted && !there) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
      outcome.trouble = troubleOfErrno(errno, folder);
      outcome.why = std::strerror(errno);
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
  if (descriptor >= 0) {
    ::close(descriptor);
    ::unlink(probe.c_str());
    return std::nullopt;
  }
  switch (errno) {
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
