/*
 * Steps a sighted monster forward one tick at a time against the remembered terrain and the given
 * sight's bridges, and gives up with nullopt where a spot could throw it. position works on copies
 * of the monster's place, flight and facing, and asks solid before it accepts a move. Terrain the
 * screen has not shown counts as air, as long as it lies within the level.
 */
#include "tools/bot/forecast.h"

#include <algorithm>

namespace pellmire {
namespace {

/// A monster that is thrown this late is still about where it was.
constexpr int harmlessTicks = 2;

}  // namespace

std::optional<Vec2> Forecast::position(const Sighting& monster, const Sight& sight,
                                       int ticks) const {
  const std::vector<Spot>& spots = eyes_.memory().spots;
  Vec2 at = monster.position;
  Vec2 flight = monster.velocity;
  float facing = monster.facing;
  for (int ticksLeft = ticks; ticksLeft > 0; --ticksLeft) {
    const Vec2 ahead = at + Vec2{monster.speed * facing + flight.x, 0};
    if (!solid(footprint(monster, ahead), sight)) at = ahead;

    flight.y += fallPerTick * monster.gravityScale;
    // A landing or a bumped head ends the whole flight, its sideways part included; the walk goes
    // on next tick.
    if (solid(footprint(monster, at + Vec2{0, flight.y}), sight)) flight = {};
    at.y += flight.y;

    const bool resting = flight == Vec2{};
    // With ticks = 5 a throw counts at ticksLeft 5, 4 and 3, and is ignored on the last two.
    const bool mayBeThrown = resting && !monster.frozen && ticksLeft > harmlessTicks;
    const Rect body = footprint(monster, at);
    for (const Spot& spot : spots) {
      if (!spot.area.overlaps(body)) continue;
      switch (spot.kind) {
        // Steers the next tick's step, and already counts for the jump spots later in the list.
        case Spot::Kind::turn: facing = spot.facing; break;
        case Spot::Kind::jump:
          if (mayBeThrown && facing == spot.facing) return std::nullopt;
          break;
        case Spot::Kind::steers:
          if (mayBeThrown) return std::nullopt;
          break;
      }
    }
  }
  return at;
}

bool Forecast::solid(const Rect& area, const Sight& sight) const {
  const auto overlaps = [&](const Rect& block) { return block.overlaps(area); };
  // Where the screen has not yet shown the terrain, the level's edges at least hold it.
  const Rect& level = eyes_.memory().bounds;
  // The top is left open, so a monster may rise above the level.
  const bool within =
      area.left >= level.left && area.right() <= level.right() && area.bottom() <= level.bottom();
  return !within || std::ranges::any_of(eyes_.memory().terrain, overlaps) ||
         std::ranges::any_of(sight.bridges, overlaps);
}

}  // namespace pellmire
