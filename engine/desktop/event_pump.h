#pragma once

#include "engine/desktop/end_signals.h"
#include "engine/desktop/window.h"
#include "engine/stage.h"

namespace engine {

/// Hands what has happened to the window since the last call to the stage: the left mouse button
/// and real fingers as touches, the wheel, the keys, the loss and return of focus as suspend and
/// resume, and closing or a signal that `signals` has caught as the end. Returns whether there was
/// any event.
bool pumpEvents(const Window& window, const EndSignals& signals, Stage& stage);

}  // namespace engine
