#pragma once

#include <optional>

#include "levels/level_file.h"

namespace pellmire {

/// The level that the editor opens with: course 7_3, slightly adjusted. Nothing, after a line in
/// the log, if that cannot be read.
std::optional<LevelDefinition> readPreset(App& app);

}  // namespace pellmire
