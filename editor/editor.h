#pragma once

#include <memory>

#include "common/app.h"

namespace pellmire {

/// The level editor, in the mode that `ROOM_LOAD` names; nothing, after a line in the log, if its
/// preset layout cannot be read.
std::unique_ptr<Scene> newEditor(App& app);

}  // namespace pellmire
