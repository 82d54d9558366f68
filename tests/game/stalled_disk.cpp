/*
 * Registers a copy of the system's SQLite file layer as the default, in which opening a file with
 * a matching name waits until the StalledDisk goes. One mutex guards the name and the count of
 * waiting opens, and one condition variable serves both directions: the destructor wakes the
 * opens, and each leaving open wakes the destructor.
 */
#include "tests/game/stalled_disk.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string_view>

namespace pellmire {
namespace {

sqlite3_vfs* systemLayer = nullptr;
sqlite3_vfs stalledLayer;

std::mutex mutex;
std::condition_variable released;
std::string stalledName;  ///< Empty once let go.
int standing = 0;

int stalledOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  {
    std::unique_lock held(mutex);
    // SQLite passes a null name for temporary files.
    if (name && !stalledName.empty() && std::string_view(name).ends_with(stalledName)) {
      ++standing;
      released.wait(held, [] { return stalledName.empty(); });
      --standing;
      released.notify_all();
    }
  }
  return systemLayer->xOpen(systemLayer, name, file, flags, outFlags);
}

}  // namespace

StalledDisk::StalledDisk(std::string name) {
  {
    const std::scoped_lock held(mutex);
    stalledName = std::move(name);
  }
  systemLayer = sqlite3_vfs_find(nullptr);
  stalledLayer = *systemLayer;
  stalledLayer.zName = "stalled-disk";
  stalledLayer.xOpen = stalledOpen;
  sqlite3_vfs_register(&stalledLayer, 1);
}

StalledDisk::~StalledDisk() {
  {
    const std::scoped_lock held(mutex);
    stalledName.clear();
  }
  released.notify_all();
  // Those that stood still go on through the system's layer; this one stays in memory for them.
  std::unique_lock held(mutex);
  released.wait(held, [] { return standing == 0; });
  held.unlock();
  // The system's layer becomes the default before the stalled one is taken away, so the choice of
  // a new default is not left to SQLite.
  sqlite3_vfs_register(systemLayer, 1);
  sqlite3_vfs_unregister(&stalledLayer);
}

int StalledDisk::stalled() const {
  const std::scoped_lock held(mutex);
  return standing;
}

}  // namespace pellmire
