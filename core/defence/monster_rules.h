#pragma once

#include "core/level.h"

namespace pellmire {

/// One running tick of every monster and grave.
void updateMonsters(Level& level);

}  // namespace pellmire
