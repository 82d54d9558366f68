#pragma once

#include "core/level.h"

namespace pellmire {

/// Spits the course's monster out of the hatch.
void releaseRunner(Level& level);

/// One running tick of the player's monster.
void updateRunner(Level& level, Monster& runner);

/// Keeps the runner's punch in front of it.
void holdOutPunch(Monster& runner);

}  // namespace pellmire
