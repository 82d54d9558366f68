#include "tools/bot/forecast.h"

#include <algorithm>

#include "core/objects/furniture.h"

namespace pellmire {
namespace {

/// Units a tick that gravity adds each tick.
constexpr float fallPerTick = 2.2f;
/// A monster that is thrown this late is still about where it was.
constexpr int harmlessTicks = 2;

/// A little less than its body covers.
Rect footprint(const Sighting& monster, Vec2 at) {
  const Vec2 half =
      Vec2{monster.size.width, monster.size.height} / 2 - monster.kind->inset - Vec2{3, 1};
  return {at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y};
}

}  // namespace

Forecast::Forecast(const Level& level) {
  const Rect bounds = level.bounds();
  terrain_.push_back({0, bounds.height - 190, bounds.width, 190});
  for (const auto& group :
       {level.levelBox, level.OtherGroup, level.EffectsGroup, level.ArrowGroup}) {
    group->forEach([&](Node& object) {
      if (object.name == Name::platform) {
        const float width =
            PlatformRow::pitch * static_cast<float>(object.as<PlatformRow>().blocks);
        terrain_.push_back({object.x - 50, object.y - 53, width, 103});
      } else if (object.parent() == level.ArrowGroup.get() || object.name == Name::ucaz ||
                 object.name == Name::GravityChanger) {
        markers_.push_back({nameOf(object), object.position()});
      }
    });
  }
}

std::optional<Vec2> Forecast::position(const Sighting& monster, const Sight& sight,
                                       int ticks) const {
  Vec2 at = monster.position;
  Vec2 flight = monster.velocity;
  float facing = monster.facing;
  for (int ticksLeft = ticks; ticksLeft > 0; --ticksLeft) {
    const Vec2 ahead = at + Vec2{monster.speed * facing + flight.x, 0};
    if (!solid(footprint(monster, ahead), sight)) at = ahead;

    flight.y += fallPerTick * monster.gravityScale;
    if (solid(footprint(monster, at + Vec2{0, flight.y}), sight)) flight = {};
    at.y += flight.y;

    const bool resting = flight == Vec2{};
    for (const Marker& marker : markers_) {
      const Rect sensor{marker.at.x - 15, marker.at.y - 25, 30, 50};
      if (!sensor.overlaps(footprint(monster, at))) continue;
      if (marker.kind == Name::left || marker.kind == Name::right) {
        facing = marker.kind == Name::left ? -1 : 1;
      } else if (resting && !monster.frozen && ticksLeft > harmlessTicks) {
        return std::nullopt;
      }
    }
  }
  return at;
}

bool Forecast::solid(const Rect& area, const Sight& sight) const {
  const auto overlaps = [&](const Rect& block) { return block.overlaps(area); };
  return std::ranges::any_of(terrain_, overlaps) || std::ranges::any_of(sight.bridges, overlaps);
}

}  // namespace pellmire
