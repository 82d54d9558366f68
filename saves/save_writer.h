#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "saves/keep_file.h"
#include "saves/table.h"
#include "saves/trouble.h"

namespace pellmire {

class FolderLock;

/// Keeps the save files of one folder on a thread of its own, so that no frame waits on one. Each
/// file is read once and then brought to each set of rows that it is given, whole, in the order
/// given among all files, so that a kill leaves the files as they stood at one moment; a failed or
/// held file is tried again every few seconds while the others go on, and then goes straight to
/// the latest rows given. Before each try
/// it makes sure that the folder is still the one locked, and if it vanished makes it again, locks
/// it and writes back every file that it knows.
///
/// The thread runs only while work waits, so a process that has let its work settle may fork. If no
/// thread can be started, the work is done by the calls that take the news.
class SaveWriter {
 public:
  using Clock = std::chrono::steady_clock;
  /// Starts the thread that runs `work`; may throw.
  using StartThread = std::function<std::thread(std::function<void()> work)>;

  /// How long a held file is waited for before the player is told.
  static constexpr auto lockWait = std::chrono::milliseconds(3000);
  /// How often a held file is tried while it is waited for, and a failed one after that.
  static constexpr auto pollInterval = std::chrono::milliseconds(50);
  static constexpr auto retryInterval = std::chrono::milliseconds(2000);

  static std::thread ownThread(std::function<void()> work) { return std::thread(std::move(work)); }

  /// Without a lock the folder is taken as it stands.
  SaveWriter(std::filesystem::path folder, FolderLock* lock, StartThread startThread = ownThread);
  ~SaveWriter();

  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  /// Makes sure that the folder can take a new file, and tells if it cannot.
  void probe();
  /// Gives the file's rows, making its table and rows if need be. A file without a table is a
  /// marker (see `markerRow`).
  void read(const std::string& file, const Table* table);
  /// Brings the file to `rows`.
  void keep(const std::string& file, const Table* table, Rows rows);

  /// What has happened since the last call, in order.
  std::vector<SaveNews> news();

  /// Whether some work has neither been done nor been told to be in trouble.
  bool untroubled() const;
  /// Returns once no work is being tried or may be tried now: work that waits for a held or
  /// failed file does not hold it up.
  void settle();
  /// Files whose work is not yet done.
  std::size_t unkept() const;

  /// The last pass: tries all work that waits once more, held files until `by`, and stops the
  /// thread. Gives the files whose rows could not be kept; their work stays.
  std::vector<std::string> end(Clock::time_point by);

 private:
  /// Rows that a file is to hold, numbered in the order given among all files.
  struct Keep {
    std::uint64_t number;
    Rows rows;
  };

  /// One file, or the folder under the empty name, and how it is doing.
  struct Entry {
    std::string file;
    const Table* table = nullptr;
    std::optional<std::uint64_t> read;  ///< Its rows are wanted, since the work of that number.
    std::deque<Keep> keeps;             ///< In order; each is kept before the next.
    std::optional<Rows> stored;         ///< What it held after the last try that read or kept it.
    // From its first failure until its next success:
    Clock::time_point nextTry;
    std::optional<Clock::time_point> heldSince;
    std::optional<SaveTrouble> told;

    bool due() const { return read || !keeps.empty(); }
    /// The number of its first work.
    std::uint64_t first() const { return read ? *read : keeps.front().number; }
  };

  Entry& entry(const std::string& file, const Table* table);
  /// Wakes or starts the thread, or marks the work to be done by the caller.
  void kick(std::unique_lock<std::mutex>& lock);
  void startWorker(std::unique_lock<std::mutex>& lock);
  void work();
  /// Does the work on this thread until none can be done now, or until none is left or `until`.
  void workHere(std::unique_lock<std::mutex>& lock, std::optional<Clock::time_point> until = {});
  /// Tries the first file that may be tried now, letting go of the lock meanwhile; false if none
  /// may, and `wake` is when the next may.
  bool tryNext(std::unique_lock<std::mutex>& lock, Clock::time_point& wake);
  Entry* ready(Clock::time_point now, Clock::time_point& wake);
  /// Makes sure that the folder is the one locked; false, with the trouble, if it cannot be.
  bool ownFolder(std::vector<SaveNews>& news, SaveTrouble& trouble);
  /// `upTo` is the number of the rows tried, if any.
  void settleOutcome(Entry& entry, const FileWork& work, std::uint64_t upTo, FileOutcome outcome);

  const std::filesystem::path folder_;
  FolderLock* const lock_;
  const StartThread startThread_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread worker_;
  bool threadless_ = false;
  bool ended_ = false;
  bool running_ = false;  ///< The worker has not yet decided to stop.
  bool trying_ = false;
  std::optional<Clock::time_point> endBy_;  ///< During the last pass: when it gives up.
  std::uint64_t made_ = 0;                  ///< Work given so far.
  std::deque<Entry> entries_;               ///< In the order first asked for; none is removed.
  std::vector<SaveNews> news_;
};

}  // namespace pellmire
