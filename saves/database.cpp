#include "saves/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace pellmire {
namespace {

int bindValue(sqlite3_stmt* statement, int index, int number) {
  return sqlite3_bind_int(statement, index, number);
}

int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

Failure failureOf(sqlite3* connection, int result) {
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

}  // namespace

int Database::Row::number(int column) const {
  const sqlite3_int64 value = sqlite3_column_int64(&statement_, column);
  return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::string Database::Row::text(int column) const {
  const unsigned char* text = sqlite3_column_text(&statement_, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Database(const std::filesystem::path& file, Access access, int lockWait)
    : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int flags = access == Access::readOnly ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result =
      sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  check(result);
  sqlite3_extended_result_codes(connection, 1);
  sqlite3_busy_timeout(connection, lockWait);
}

bool Database::readOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

int Database::changes() const { return sqlite3_changes(connection_.get()); }

void Database::run(std::string_view sql, std::initializer_list<Value> values,
                   const std::function<void(const Row&)>& visit) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) {
    check(std::visit([&](auto plain) { return bindValue(statement, ++index, plain); }, value));
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (visit) visit(Row(*statement));
  }
  check(result);
}

void Database::transaction(const std::function<void()>& work, Intent intent) {
  // After a throw nothing is committed: closing the file rolls the transaction back.
  run(intent == Intent::write ? "BEGIN IMMEDIATE" : "BEGIN");
  work();
  run("COMMIT");
}

void Database::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) {
    throw DatabaseError(failureOf(connection_.get(), result), sqlite3_errmsg(connection_.get()));
  }
}

}  // namespace pellmire
