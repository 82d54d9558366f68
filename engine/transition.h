#pragma once

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

enum class Effect { none, slideUp, slideDown, fade, fromRight, zoomOutInFade };

/// Lists the change from one view to another as it looks when `progress` (0 to 1) of it is done.
void drawTransition(DrawList& list, Effect effect, float progress, const Node& from,
                    const Node& to);

}  // namespace engine
