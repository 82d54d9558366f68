#pragma once

#include "core/level.h"

namespace pellmire {

/// Writes the placed objects of the level's mode, as they stand now, to "objects.txt" in the
/// documents directory. A failure is one line in the log and leaves the last export whole.
void exportLayout(const Level& level);

}  // namespace pellmire
