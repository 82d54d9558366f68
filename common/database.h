#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace pellmire {

/// One open SQLite file. Every failure throws a std::runtime_error.
class Database {
 public:
  using Value = std::variant<int, std::string_view>;

  class Row {
   public:
    explicit Row(sqlite3_stmt& statement) : statement_(statement) {}

    /// Columns count from 0. A number too large for an int is clamped.
    int number(int column) const;
    std::string text(int column) const;

   private:
    sqlite3_stmt& statement_;
  };

  explicit Database(const std::filesystem::path& file);

  /// Runs one statement with `values` bound to its parameters and visits the rows it gives.
  void run(std::string_view sql, std::initializer_list<Value> values = {},
           const std::function<void(const Row&)>& visit = {});

  /// All of the writes or none; a damaged file gets none.
  void transaction(const std::function<void()>& writes);

 private:
  void check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace pellmire
