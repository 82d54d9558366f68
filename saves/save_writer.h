#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "saves/folder_lock.h"
#include "saves/table.h"
#include "saves/trouble.h"

namespace pellmire {

/// Keeps the save files of one folder on a thread of its own, so that no frame waits on one. Each
/// file is read once and then brought to each set of rows that it is given, whole, in the order
/// given among all files, so that a kill leaves the files as they stood at one moment; a failed or
/// held file is tried again every few seconds while the others go on, and then goes straight to
/// the latest rows given. Before each try it makes sure that the folder is still the one locked,
/// and if it vanished makes it again, locks it and writes back every file that it knows.
///
/// A try that does not come back within `stallWait` (a drive that stopped) is told, and left to
/// its thread while another goes on with the other files; the end waits for none past its time.
/// The threads share what they work on with the writer, so one left behind outlives it safely.
///
/// Once `settle` has returned, no thread of the writer runs, unless a try has stalled. If no thread
/// can be started, the work is done by the calls that take the news.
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
  /// How long one try may take before its file is taken for stalled.
  static constexpr auto stallWait = std::chrono::milliseconds(2000);

  static std::thread ownThread(std::function<void()> work) { return std::thread(std::move(work)); }

  /// Without a lock the folder is taken as it stands; with one, the writer keeps it as long as it
  /// or a thread of it lives.
  SaveWriter(std::filesystem::path folder, std::optional<FolderLock> lock,
             StartThread startThread = ownThread);
  ~SaveWriter();

  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  const std::filesystem::path& folder() const;

  /// Makes sure that the folder can take a new file, and tells if it cannot.
  void probe();
  /// Gives the file's rows, making its table and rows if need be. A file without a table is a
  /// marker (see `markerRow`).
  void read(const std::string& file, const Table* table);
  /// Brings the file to `rows`.
  void keep(const std::string& file, const Table* table, Rows rows);
  /// Reads again every database that has been read or kept, and brings back to its last rows any
  /// that another program has changed since (told as restored). What cannot be reviewed is only
  /// logged: nothing of the game's waits on it.
  void review();

  /// What has happened since the last call, in order.
  std::vector<SaveNews> news();

  /// Whether some work has neither been done nor been told to be in trouble, and no try has
  /// stalled.
  bool untroubled() const;
  /// Returns once no work is being tried or may be tried now: work that waits for a held or
  /// failed file does not hold it up, nor does a try that has stalled.
  void settle();
  /// Files whose work is not yet done.
  std::size_t unkept() const;

  /// The last pass: tries all work that waits once more, held files until `by`, and returns by
  /// then, leaving a try that has not come back to its thread. Gives the files whose rows could
  /// not be kept; their work stays.
  std::vector<std::string> end(Clock::time_point by);

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace pellmire
