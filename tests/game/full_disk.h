#pragma once

#include <atomic>

namespace pellmire {

/// Makes every write of every database in this process fail as on a full disk while it lives and
/// `full` holds. The files are real and on the real disk; only their writes are refused.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void fill() { full = true; }
  void makeRoom() { full = false; }

 private:
  static std::atomic<bool> full;  // read by the saves' thread
};

}  // namespace pellmire
