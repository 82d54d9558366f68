/*
 * Wraps one SQLite connection. The constructor checks what stands at the path before opening it,
 * `run` takes a statement from preparing to finalizing, and `check` turns a bad result code into a
 * DatabaseError, sorted by failureOf. Transactions begin and commit through `run`; each refers to
 * its Database, which must outlive it.
 */
#include "saves/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace pellmire {
namespace {

namespace fs = std::filesystem;

int bindValue(sqlite3_stmt* statement, int index, int number) {
  return sqlite3_bind_int(statement, index, number);
}

int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means that SQLite does not copy the text, so it must stay alive until the
  // statement has run.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

Failure failureOf(sqlite3* connection, int result) {
  // Extended codes keep the primary one in the low byte: SQLITE_IOERR_WRITE, 778, becomes 10,
  // SQLITE_IOERR.
  switch (result & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Failure::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::locked;
    case SQLITE_FULL: return Failure::full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return Failure::denied;
    case SQLITE_IOERR:
      if (connection && sqlite3_system_errno(connection) == ENOSPC) return Failure::full;
      return Failure::other;
    default: return Failure::other;
  }
}

/// The file's absolute path with the links on the way to its folder followed, so that a link at
/// the file's own name is the only one left for the library to refuse.
fs::path withFolderFollowed(const fs::path& file) {
  const fs::path path = fs::absolute(file);
  std::error_code failed;
  const fs::path folder = fs::weakly_canonical(path.parent_path(), failed);
  return failed ? path : folder / path.filename();
}

}  // namespace

std::optional<std::string> notAFile(const fs::path& path) {
  struct stat found {};
  // A failed lstat, as for a missing file, gives nothing, just as a regular file does; opening it
  // then tells of any trouble.
  if (::lstat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return std::nullopt;
  if (S_ISLNK(found.st_mode)) return "a link";
  if (S_ISDIR(found.st_mode)) return "a folder";
  if (S_ISFIFO(found.st_mode)) return "a pipe";
  if (S_ISSOCK(found.st_mode)) return "a socket";
  return "a device";
}

int Database::Row::number(int column) const {
  const sqlite3_int64 value = sqlite3_column_int64(&statement_, column);
  // Clamped before the cast: 3000000000 gives 2147483647. A NULL column reads as 0.
  return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::string Database::Row::text(int column) const {
  const unsigned char* text = sqlite3_column_text(&statement_, column);
  // SQLite gives a null pointer for NULL, from which no string may be made. Its text lasts only
  // until the next step, so it is copied.
  return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Database(const std::filesystem::path& file, Access access, int lockWait)
    : connection_(nullptr, sqlite3_close) {
  const fs::path path = withFolderFollowed(file);
  if (const std::optional<std::string> found = notAFile(path)) {
    throw DatabaseError(Failure::damaged, "it is " + *found);
  }
  for (const std::string_view beside : besideNames) {
    const fs::path besideFile = path.string() + std::string(beside);
    if (const std::optional<std::string> found = notAFile(besideFile)) {
      // Not `damaged`, as that makes tryDatabase set the database itself aside, and here only its
      // neighbour is at fault.
      throw DatabaseError(Failure::other, besideFile.string() + " is " + *found);
    }
  }
  sqlite3* connection = nullptr;
  const int flags = (access == Access::readOnly ? SQLITE_OPEN_READONLY
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOFOLLOW;
  const int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
  // SQLite usually gives a connection even when opening fails. It is owned before the check, so
  // that the message can be read from it and the throw still closes it.
  connection_.reset(connection);
  check(result);
  sqlite3_extended_result_codes(connection, 1);
  sqlite3_busy_timeout(connection, lockWait);
}

std::size_t Database::longestPath() {
  const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  // With 0, tryDatabase finds every path too long.
  return files ? static_cast<std::size_t>(files->mxPathname) : 0;
}

bool Database::readOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

int Database::changes() const { return sqlite3_changes(connection_.get()); }

void Database::run(std::string_view sql, std::initializer_list<Value> values,
                   const std::function<void(const Row&)>& visit) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr));
  // Finalizes the statement on each way out, also when a bind, a step or `visit` throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) {
    // SQLite counts parameters from 1, hence the increment before use.
    check(std::visit([&](auto plain) { return bindValue(statement, ++index, plain); }, value));
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    // The Row refers to the running statement, so a visitor must not keep it past its call.
    if (visit) visit(Row(*statement));
  }
  check(result);
}

Database::Transaction::Transaction(Database& database, Intent intent) : database_(database) {
  database_.run(intent == Intent::write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Database::Transaction::~Transaction() {
  // A failure such as a full disk may have rolled it back already.
  sqlite3* connection = database_.connection_.get();
  if (open_ && sqlite3_get_autocommit(connection) == 0) {
    // Not through `run`, which may throw, as a destructor must not.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Database::Transaction::commit() {
  database_.run("COMMIT");
  // Not reached if COMMIT throws, so the destructor still rolls back.
  open_ = false;
}

void Database::transaction(const std::function<void()>& work, Intent intent) {
  // `work` must not begin a transaction of its own, since SQLite does not nest BEGIN.
  Transaction transaction(*this, intent);
  work();
  transaction.commit();
}

void Database::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) {
    throw DatabaseError(failureOf(connection_.get(), result), sqlite3_errmsg(connection_.get()));
  }
}

}  // namespace pellmire
