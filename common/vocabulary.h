#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

namespace pellmire {

// The game speaks the engine's language without qualifying every word.
using namespace engine;

/// The colour of all text on windows and plates.
constexpr Color textBlue{50, 50, 255};
/// Keeps bright text readable on a light ground.
constexpr Color ink{43, 29, 58};

}  // namespace pellmire
