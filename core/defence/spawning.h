#pragma once

#include "core/level.h"

namespace pellmire {

/// Starts the wait for the next spawn tick.
void armSpawnTimer(Level& level);

/// Holds that wait while play is not running.
void holdSpawnTimer(Level& level);

}  // namespace pellmire
