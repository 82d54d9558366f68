#pragma once

#include "core/level.h"

namespace pellmire {

/// One tick of a defence level. Ticks are all of one length, so no step is scaled by frame time.
void enterFrame(Level& level);

}  // namespace pellmire
