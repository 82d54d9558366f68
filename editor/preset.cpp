/*
 * Reads one runner course and adjusts its layout in memory: each koluchka shifts slightly in y,
 * and the leftmost BadBird moves to a fixed place.
 */
#include "editor/preset.h"

namespace pellmire {

std::optional<LevelDefinition> readPreset(App& app) {
  std::optional<LevelDefinition> preset = readLevel(app, {Mode::runner, 7, 3});
  if (!preset) return std::nullopt;

  // Points into the layout, so the loop must not add or remove placements.
  Placement* leftmostBird = nullptr;
  for (Placement& placement : preset->layout) {
    if (placement.kind == Name::koluchka) placement.y -= 0.44;
    // Of birds with equal x, the first in the layout is kept.
    if (placement.kind == Name::BadBird && (!leftmostBird || placement.x < leftmostBird->x)) {
      leftmostBird = &placement;
    }
  }
  if (leftmostBird) {
    leftmostBird->x = 581;
    leftmostBird->y = 1034;
  }
  return preset;
}

}  // namespace pellmire
