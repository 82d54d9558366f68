/*
 * Wraps one SQLite connection. Each statement is prepared, bound, stepped to its end and finalized
 * within one run, and a transaction is several runs on the same connection. Failing result codes
 * become exceptions that carry the connection's message.
 */
#include "common/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace pellmire {
namespace {

int bindValue(sqlite3_stmt* statement, int index, int number) {
  return sqlite3_bind_int(statement, index, number);
}

int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLite keeps the pointer without copying, so the text must stay in place until the statement
  // is finalized at the end of run.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

}  // namespace

int Database::Row::number(int column) const {
  const sqlite3_int64 value = sqlite3_column_int64(&statement_, column);
  // A stored 3000000000 comes out as 2147483647.
  return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::string Database::Row::text(int column) const {
  const unsigned char* text = sqlite3_column_text(&statement_, column);
  // A NULL column gives a null pointer, which becomes an empty string.
  return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
  // Owned before the check, since a failed open usually still gives a connection, which holds the
  // message and must be closed.
  connection_.reset(connection);
  check(result);
}

void Database::run(std::string_view sql, std::initializer_list<Value> values,
                   const std::function<void(const Row&)>& visit) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) {
    // SQLite counts parameters from 1, so the index is raised before it is used.
    check(std::visit([&](auto plain) { return bindValue(statement, ++index, plain); }, value));
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (visit) visit(Row(*statement));
  }
  check(result);
}

void Database::transaction(const std::function<void()>& writes) {
  // After a throw nothing is committed: closing the file rolls the transaction back.
  run("BEGIN IMMEDIATE");
  // Checked under the write lock, so no other connection can write between the verdict and the
  // writes.
  run("PRAGMA quick_check", {}, [](const Row& verdict) {
    if (verdict.text(0) != "ok") throw std::runtime_error("the database is damaged");
  });
  writes();
  run("COMMIT");
}

void Database::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) {
    throw std::runtime_error(sqlite3_errmsg(connection_.get()));
  }
}

}  // namespace pellmire
