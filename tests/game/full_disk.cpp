/*
 * Puts a layer of its own between SQLite and the system's file layer and makes it the default. A
 * file opened through it is a Guarded, which owns the real file: reads, locks and syncs go
 * straight on, while writes and truncations first look at the flag and give SQLITE_FULL when it is
 * set. A FullDisk must exist before the databases it is to affect are opened, as open connections
 * keep the layer they began with.
 */
#include "tests/game/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace pellmire {
namespace {

/// A file of the system's own file layer, with the writes in between.
struct Guarded {
  sqlite3_file base;  ///< First, so that SQLite sees this one as its file.
  sqlite3_file* real;
};

sqlite3_vfs* systemLayer = nullptr;
sqlite3_vfs guardedLayer;
const std::atomic<bool>* refusing = nullptr;

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<Guarded*>(file)->real; }

int guardedClose(sqlite3_file* file) {
  sqlite3_file* real = realOf(file);
  const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
  sqlite3_free(real);
  return result;
}

int guardedWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (*refusing) return SQLITE_FULL;
  return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
}

int guardedTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (*refusing) return SQLITE_FULL;
  return realOf(file)->pMethods->xTruncate(realOf(file), size);
}

/// Passes the call on to the real file.
template <auto member, class... Arguments>
int forward(sqlite3_file* file, Arguments... arguments) {
  return (realOf(file)->pMethods->*member)(realOf(file), arguments...);
}

// Version 1 tells SQLite to use no method past xDeviceCharacteristics, so the shared memory and
// mapping methods may stay null.
const sqlite3_io_methods guardedMethods{
    .iVersion = 1,
    .xClose = guardedClose,
    .xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = guardedWrite,
    .xTruncate = guardedTruncate,
    .xSync = forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>,
};

int guardedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* guarded = reinterpret_cast<Guarded*>(file);
  // Stays null on both failure returns: SQLite would otherwise call xClose on a file whose real
  // part is already freed or was never allocated.
  guarded->base.pMethods = nullptr;
  guarded->real = static_cast<sqlite3_file*>(sqlite3_malloc(systemLayer->szOsFile));
  if (!guarded->real) return SQLITE_NOMEM;
  std::memset(guarded->real, 0, static_cast<std::size_t>(systemLayer->szOsFile));
  const int result = systemLayer->xOpen(systemLayer, name, guarded->real, flags, outFlags);
  if (result != SQLITE_OK) {
    sqlite3_free(guarded->real);
    return result;
  }
  guarded->base.pMethods = &guardedMethods;
  return SQLITE_OK;
}

}  // namespace

std::atomic<bool> FullDisk::full = false;

FullDisk::FullDisk() {
  systemLayer = sqlite3_vfs_find(nullptr);
  guardedLayer = *systemLayer;
  guardedLayer.zName = "full-disk";
  // SQLite allocates this many bytes per file before xOpen; the real file gets its own memory
  // there, of the system layer's size.
  guardedLayer.szOsFile = sizeof(Guarded);
  guardedLayer.xOpen = guardedOpen;
  refusing = &full;
  sqlite3_vfs_register(&guardedLayer, 1);
}

FullDisk::~FullDisk() {
  sqlite3_vfs_unregister(&guardedLayer);
  // The flag is static and would otherwise carry over to the next FullDisk.
  full = false;
}

}  // namespace pellmire
