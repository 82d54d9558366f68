#pragma once

#include "core/level.h"

namespace pellmire {

/// One tick of a runner course.
void enterFrameRunner(Level& level);

}  // namespace pellmire
