#pragma once

#include <string>

namespace pellmire {

/// Makes every database of this process whose name ends in `name` not come back from being opened
/// while it lives, as on a drive that has stopped answering. Letting it go lets them all open.
class StalledDisk {
 public:
  explicit StalledDisk(std::string name);
  ~StalledDisk();
  StalledDisk(const StalledDisk&) = delete;
  StalledDisk& operator=(const StalledDisk&) = delete;

  /// How many opens are standing still now.
  int stalled() const;
};

}  // namespace pellmire
