#pragma once

#include "engine/geometry.h"

namespace engine {

enum class Phase { began, moved, ended, cancelled };

/// One event of one finger, in content coordinates.
struct Finger {
  int id = 0;
  Phase phase = Phase::began;
  Vec2 position;
};

enum class Key { back, space, up, z, x, c };

struct KeyEvent {
  Key key = Key::back;
  bool down = true;
};

/// A turn of the mouse wheel; notches are positive away from the player.
struct WheelEvent {
  Vec2 position;
  float notches = 0;
};

enum class SystemEvent { suspend, resume, exit };

}  // namespace engine
