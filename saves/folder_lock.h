#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "saves/trouble.h"

namespace pellmire {

/// Why the game may not keep its saves in a folder.
class FolderRefused : public std::runtime_error {
 public:
  enum class Reason {
    taken,    ///< Another game keeps its saves there.
    unusable  ///< It cannot be opened; `cause` says why.
  };

  FolderRefused(Reason reason, std::filesystem::path folder, std::string cause,
                const std::string& words);

  Reason reason;
  std::filesystem::path folder;
  std::string cause;
};

/// Makes the folder, following a link to one that is not there; the trouble if it cannot.
std::optional<SaveTrouble> makeFolder(const std::filesystem::path& folder);

/// Keeps one running game to a documents folder for the whole run. The lock is the system's
/// advisory lock on the folder itself, which any program that can read the folder can take, so it
/// goes with the process, however that ends, and a forked process shares it. A folder that is not
/// there and cannot be made is let be at first: its saves fail visibly, and it is locked once it
/// can be made. A link to a folder is followed, and the folder made.
class FolderLock {
 public:
  /// Throws FolderRefused if another game has the folder, or it cannot be opened, or it is a link
  /// to a folder that cannot be made.
  explicit FolderLock(std::filesystem::path folder);
  ~FolderLock();

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  /// Whether what stands at the folder's path is the folder locked. Called by one thread.
  bool stillOurs() const;
  /// Makes the folder again and locks it; the trouble if it cannot. Called by the same thread.
  std::optional<SaveTrouble> remake();
  /// Whether the system has told that the folder was removed or moved since the last call. It
  /// does not wait, and may be called by another thread than the two above.
  bool gone();

 private:
  /// Opens and locks the folder; the error if it cannot, or EWOULDBLOCK if another game has it.
  int take();
  std::filesystem::path folder_;
  /// Its path made whole when it was taken, without a closing separator.
  std::filesystem::path watched_;
  int descriptor_ = -1;
  int watcher_ = -1;
};

}  // namespace pellmire
