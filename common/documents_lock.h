#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/paths.h"

namespace pellmire {

/// Thrown when the game may not keep its saves in the folder; says why in the player's language.
class FolderRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps one running game to a documents folder. The lock is the system's advisory lock on the
/// folder itself, which any program that can read the folder can take, so it goes with the
/// process, however that ends, and a forked process shares it. A folder that is not there and
/// cannot be made is let be: its saves fail visibly, and there is nothing in it to keep.
class DocumentsLock {
 public:
  /// Throws FolderRefused if another game has the folder, or it cannot be opened.
  explicit DocumentsLock(const Paths& paths);
  ~DocumentsLock();

  DocumentsLock(const DocumentsLock&) = delete;
  DocumentsLock& operator=(const DocumentsLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace pellmire
