#pragma once

#include <functional>

#include "common/app.h"

namespace pellmire {

/// The body of a program that shows the game in a window: reads the command line, makes the
/// application, lets `start` open its first scene and plays until it ends. Any failure is one line
/// on standard error. Returns the exit status.
int launch(int argc, char** argv, const std::function<void(App&)>& start);

}  // namespace pellmire
