#include "tools/bot/forecast.h"

#include <algorithm>

#include "core/objects/furniture.h"
#include "engine/clock.h"

namespace pellmire {
namespace {

/// Units a tick that gravity adds each tick.
constexpr float fallPerTick = 2.2f;
/// A monster that is thrown this late is still about where it was.
constexpr int harmlessTicks = 2;

/// A little less than its body covers.
Rect footprint(const Monster& monster, Vec2 at) {
  const Vec2 half =
      Vec2{monster.size.width, monster.size.height} / 2 - monster.kind.inset - Vec2{3, 1};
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
      } else if (object.name == Name::bridge) {
        bridges_.emplace_back(object);
      } else if (object.parent() == level.ArrowGroup.get() || object.name == Name::ucaz ||
                 object.name == Name::GravityChanger) {
        markers_.push_back({nameOf(object), object.position()});
      }
    });
  }
}

std::optional<Vec2> Forecast::position(const Monster& monster, int ticks) const {
  Vec2 at = monster.position();
  Vec2 flight = monster.body()->velocity() / ticksPerSecond;
  float facing = monster.facing();
  for (int ticksLeft = ticks; ticksLeft > 0; --ticksLeft) {
    const Vec2 ahead = at + Vec2{monster.speed * facing + flight.x, 0};
    if (!solid(footprint(monster, ahead))) at = ahead;

    flight.y += fallPerTick * monster.gravityScale();
    if (solid(footprint(monster, at + Vec2{0, flight.y}))) flight = {};
    at.y += flight.y;

    const bool resting = flight == Vec2{};
    for (const Marker& marker : markers_) {
      const Rect sensor{marker.at.x - 15, marker.at.y - 25, 30, 50};
      if (!sensor.overlaps(footprint(monster, at))) continue;
      if (marker.kind == Name::left || marker.kind == Name::right) {
        facing = marker.kind == Name::left ? -1 : 1;
      } else if (resting && !monster.frozen() && ticksLeft > harmlessTicks) {
        return std::nullopt;
      }
    }
  }
  return at;
}

bool Forecast::solid(const Rect& area) const {
  const auto carries = [&](const Handle<>& bridge) {
    return bridge->as<Bridge>().built() &&
           area.overlaps({bridge->x - 160, bridge->y - 28, 320, 68});
  };
  return std::ranges::any_of(terrain_, [&](const Rect& block) { return block.overlaps(area); }) ||
         std::ranges::any_of(bridges_, carries);
}

}  // namespace pellmire
