#pragma once

#include "common/app.h"
#include "engine/shapes.h"

namespace pellmire {

/// Covers the whole screen, the bars beyond the content area included.
Image& addBackground(Group& view, const Screen& screen, Picture picture);

}  // namespace pellmire
