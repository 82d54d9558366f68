#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pellmire {

class Database;
enum class Failure;

/// What one table holds: each row's value, by the text of the column that names the row.
using Rows = std::map<std::string, int>;

struct Column {
  std::string_view name;
  std::string_view type;
  bool key = false;
};

/// A table as the game makes it. Its names are those that the statements use.
struct Table {
  std::string_view name;
  std::span<const Column> columns;
  std::string_view rowName;   ///< The column that names a row.
  std::string_view rowValue;  ///< The column that holds its value.
  /// Adds the default rows that are missing.
  void (*fill)(Database&);
  /// The names of the rows that the game needs.
  std::vector<std::string> (*needed)();
};

/// What the player is told of the saves: why one could not be kept or read, or that a file was
/// set aside.
enum class SaveTrouble {
  full,            ///< No room on the disk.
  denied,          ///< The folder may not be written.
  fileDenied,      ///< The file may not be written.
  notFolder,       ///< Something else stands where the folder should be.
  locked,          ///< Another program holds the file for longer than the wait.
  unread,          ///< Another program has held the file since before it could be read.
  cannotSetAside,  ///< The file is damaged, and its folder will not let it be moved.
  other,
  setAside  ///< A file the game cannot use was moved aside; the path is its new name.
};

/// What the files' thread has done, as the game hears of it.
struct SaveNews {
  enum class Kind {
    read,     ///< `rows` are the file's, as they were when it was read.
    saved,    ///< A write has been kept.
    trouble,  ///< `trouble`, at `where`.
    log       ///< `line` is for the console.
  };
  Kind kind;
  std::string file;
  Rows rows;
  SaveTrouble trouble = SaveTrouble::other;
  std::filesystem::path where;
  std::string line;
};

/// The save files of a documents folder, kept by a thread of their own so that no frame waits on
/// one. Reads and writes go to the thread and are done in the order made; a file's later work
/// waits behind its first failure, which is tried again every few seconds, and other files go on.
/// Each try opens the file and does its work in one transaction. A file that the game cannot take
/// as its own is set aside under a new name and begun afresh.
///
/// The thread runs only while work waits, so a process that has let its work settle may fork. A
/// tool that keeps the game in memory of its own can have the work done instead by the calls that
/// wait for it.
class SaveFiles {
 public:
  enum class Worker { ownThread, caller };

  using Clock = std::chrono::steady_clock;
  /// A change to a table's rows, made the same way to the game's copy and to the file.
  using Change = std::function<void(Rows&)>;

  /// How long a held file is waited for before the player is told.
  static constexpr auto lockWait = std::chrono::milliseconds(3000);
  /// How often a held file is tried while it is waited for, and a failed one after that.
  static constexpr auto pollInterval = std::chrono::milliseconds(50);
  static constexpr auto retryInterval = std::chrono::milliseconds(2000);

  explicit SaveFiles(std::filesystem::path documents, Worker worker = Worker::ownThread);
  ~SaveFiles();

  SaveFiles(const SaveFiles&) = delete;
  SaveFiles& operator=(const SaveFiles&) = delete;

  const std::filesystem::path& documents() const { return documents_; }

  /// Makes sure that the folder can take a new file, and tells if it cannot.
  void probe();
  /// Gives the rows, making the table if need be.
  void read(const std::string& file, const Table& table);
  void write(const std::string& file, const Table& table, Change change);

  /// What has happened since the last call, in order.
  std::vector<SaveNews> news();

  /// Whether some work has not yet either been done or been told to be in trouble.
  bool waiting() const;
  /// Returns once no work is being tried or may be tried now: work that waits for a held or
  /// failed file does not hold it up.
  void settle();
  /// Returns once all work is done, or after `patience`; whether it is done.
  bool flush(Clock::duration patience);
  /// Work not yet done.
  std::size_t pending() const;

  /// Tries all work that waits once more, waiting up to `lockWait` for held files, and stops the
  /// thread. Gives the files whose writes could not be made, which are dropped.
  std::vector<std::filesystem::path> finish();

 private:
  struct Job {
    enum class Kind { probe, read, write };
    std::uint64_t number;
    Kind kind;
    std::string file;  ///< Empty for the folder.
    const Table* table = nullptr;
    Change change;
  };

  struct Outcome;

  /// How a file is doing, from its first failure until its next success.
  struct State {
    Clock::time_point nextTry;
    std::optional<Clock::time_point> heldSince;
    std::optional<SaveTrouble> told;
  };

  void post(Job job);
  void startWorker();
  void work();
  /// Does the work on this thread until none can be done now, or until none is left or the
  /// deadline has passed.
  void workHere(std::unique_lock<std::mutex>& lock, std::optional<Clock::time_point> until = {});
  /// Tries the first job that may be tried now, letting go of the lock meanwhile; false if none
  /// may, and `wake` is when the next may.
  bool tryNext(std::unique_lock<std::mutex>& lock, Clock::time_point& wake);
  /// The first job of its file that may be tried now, and else when the next may be.
  const Job* ready(Clock::time_point now, Clock::time_point& wake);
  Outcome attempt(const Job& job);
  /// What the player is told of a failed statement.
  SaveTrouble troubleOf(Failure failure) const;
  /// Moves what is at the file's name aside; false, with the outcome's trouble, if it cannot be.
  bool setAside(const std::string& file, const std::string& why, Outcome& outcome);
  void settleOutcome(const Job& job, Outcome outcome);

  const std::filesystem::path documents_;
  const Worker workerKind_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread worker_;
  bool running_ = false;  ///< The worker has not yet decided to stop.
  bool trying_ = false;
  std::optional<Clock::time_point> finishBy_;
  std::uint64_t jobsMade_ = 0;
  std::deque<Job> jobs_;
  std::map<std::string, State> states_;
  std::vector<SaveNews> news_;
};

}  // namespace pellmire
