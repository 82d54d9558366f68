#pragma once

#include <functional>

#include "common/button.h"
#include "core/level.h"
#include "editor/tools.h"

namespace pellmire {

/// Builds in `UI` a button for each tool of the mode; releasing one makes its tool the record's.
void newPalette(Level& level);

Vec2 palettePosition(const Screen& screen, Slot slot);

/// The editor's buttons are silent, and act however and wherever the press ends.
void makeEditorButton(Level& level, Node& button, Look look, std::function<void()> action);

}  // namespace pellmire
