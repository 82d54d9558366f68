#pragma once

#include "core/level.h"

namespace pellmire {

/// One running tick of everything in `ObjectsGroup`.
void updateCourseObjects(Level& level);

}  // namespace pellmire
