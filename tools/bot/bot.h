#pragma once

#include <functional>
#include "tools/bot/limits.h"

#include "tools/bot/display.h"
#include "tools/bot/sight.h"

namespace pellmire {

/// Hears each sight as the bot takes it in, with all that it has taken in of the level by then.
using Watcher = std::function<void(const Sight&, const Memory&)>;

/// Plays the defence level that has just been entered, from its first window until its end window
/// shows its buttons, and returns the cup that it shows. It acts by touches alone, on what the
/// screen drew as late as the limits say, bound by the money, the cool-down and the time that its
/// gestures take.
Cup playLevel(Display& display, const Limits& limits, const Watcher& watcher = {});
Cup playLevel(Driver& driver, const Limits& limits = Limits::person());

/// A game whose dice the limits' seed sets, so that each seed is a game of its own.
DriverOptions gameFor(const Limits& limits);

}  // namespace pellmire
