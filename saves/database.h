#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace pellmire {

/// Why a statement failed, as far as the player can do something about it.
enum class Failure {
  damaged,  ///< The file is not a database, or not one that can be trusted.
  locked,   ///< Another program held it for longer than the wait.
  full,     ///< No room on the disk.
  denied,   ///< No right to write the file or its folder.
  other
};

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(Failure failure, const std::string& what)
      : std::runtime_error(what), failure(failure) {}

  Failure failure;
};

/// What the library keeps beside a database, under the database's name with these added.
inline constexpr std::array<std::string_view, 3> besideNames{"-journal", "-wal", "-shm"};

/// What stands at the path, if it is there and is not a regular file: "a link", "a folder", "a
/// pipe", "a socket" or "a device". A link is not followed.
std::optional<std::string> notAFile(const std::filesystem::path& path);

/// One open SQLite file. Every failure throws a DatabaseError.
class Database {
 public:
  using Value = std::variant<int, std::string_view>;

  /// How long a statement waits for another program's lock before it fails.
  static constexpr int lockWaitMilliseconds = 3000;

  class Row {
   public:
    explicit Row(sqlite3_stmt& statement) : statement_(statement) {}

    /// Columns count from 0. A number too large for an int is clamped.
    int number(int column) const;
    std::string text(int column) const;

   private:
    sqlite3_stmt& statement_;
  };

  enum class Access { readWrite, readOnly };

  /// Opening a file that is not there creates it, unless it is opened read-only. A statement
  /// waits up to `lockWait` for another program's lock. Only regular files are opened: a link at
  /// the file's name is not followed (the folders on the way are), and the file, or anything
  /// beside it under one of `besideNames`, that is not a regular file is refused before the
  /// library looks at it, since a pipe there would keep it waiting for good.
  explicit Database(const std::filesystem::path& file, Access access = Access::readWrite,
                    int lockWait = lockWaitMilliseconds);

  /// The longest path by which the library opens a file.
  static std::size_t longestPath();

  /// Whether writes will be refused: the file, or the version that wrote it, forbids them. Known
  /// once the file has been read.
  bool readOnly() const;
  /// Rows changed by the last statement.
  int changes() const;

  /// Runs one statement with `values` bound to its parameters and visits the rows it gives.
  void run(std::string_view sql, std::initializer_list<Value> values = {},
           const std::function<void(const Row&)>& visit = {});

  /// What a transaction mostly does: one that writes takes the file's lock at once, so that it
  /// waits for other programs before it starts rather than fail halfway.
  enum class Intent { read, write };

  /// A transaction begun, which rolls back when it is left without a commit, as by a throw.
  class Transaction {
   public:
    Transaction(Database& database, Intent intent);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

   private:
    Database& database_;
    bool open_ = true;
  };

  /// All of the work's writes or none.
  void transaction(const std::function<void()>& work, Intent intent = Intent::write);

 private:
  void check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace pellmire
