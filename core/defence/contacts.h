#pragma once

#include "core/level.h"

namespace pellmire {

struct Bridge;

/// A defence monster has begun to touch `other`.
void MONSTERCollision(Level& level, Monster& monster, Node& other);

/// The hatch lands on terrain.
void OtherCollision(Level& level, Hatch& hatch, const Node& other);
/// A blast breaks a built bridge.
void OtherCollision(Level& level, Bridge& bridge, const Node& other);

}  // namespace pellmire
