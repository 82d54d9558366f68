#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/paths.h"

namespace pellmire {

/// Thrown when another game already keeps its saves in the folder; says so in the player's
/// language.
class AlreadyRunning : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Keeps one running game to a documents folder. The lock is the system's advisory lock on a
/// file in the folder, so it goes with the process, however that ends, and a forked process
/// shares it. A folder that cannot hold the lock file is let be: its saves fail visibly anyway.
class DocumentsLock {
 public:
  /// Throws AlreadyRunning.
  explicit DocumentsLock(const Paths& paths);
  ~DocumentsLock();

  DocumentsLock(const DocumentsLock&) = delete;
  DocumentsLock& operator=(const DocumentsLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace pellmire
