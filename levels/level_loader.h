#pragma once

#include <memory>

#include "common/app.h"
#include "common/scene_names.h"

namespace pellmire {

/// The scene of a level or course, from its file; nothing, after a line in the log, if that is
/// missing or malformed.
std::unique_ptr<Scene> loadLevel(App& app, const Place& place);

}  // namespace pellmire
