#pragma once

#include "core/level.h"

namespace pellmire {

struct Bird;
struct Missile;

/// The runner has begun to touch `other`.
void MONSTERCollisionRunner(Level& level, Monster& runner, Node& other);

void OTHERCollisionRunner(Level& level, Missile& cannonball, Node& other);
void OTHERCollisionRunner(Level& level, Bird& bird, Node& other);

}  // namespace pellmire
