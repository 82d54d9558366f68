#pragma once

#include "common/paths.h"
#include "saves/folder_lock.h"

namespace pellmire {

/// Locks the documents folder for this game; a refusal is thrown in the stored language.
FolderLock takeFolder(const Paths& paths);

}  // namespace pellmire
