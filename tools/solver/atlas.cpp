#include "tools/solver/atlas.h"

#include <algorithm>
#include <cmath>

namespace pellmire::solver {
namespace {

// What a way's promise, measured in progress, loses for each press and each try made from it.
constexpr float pressCost = 40;
constexpr float tryCostOnGround = 6;
constexpr float tryCostInAir = 60;

int pressesUntil(const Plan& plan, int tick) {
  return static_cast<int>(std::ranges::count_if(
      plan, [&](const Press& press) { return press.steers() && press.down < tick; }));
}

}  // namespace

float Way::promise() const {
  return moment.progress - pressCost * static_cast<float>(presses) -
         (moment.grounded ? tryCostOnGround : tryCostInAir) * static_cast<float>(tries);
}

Atlas::Situation Atlas::situationOf(const Moment& moment) {
  const auto band = [](float value, float width) {
    return static_cast<int>(std::floor(value / width + 0.5f));
  };
  return {band(moment.at.x, 40), band(moment.at.y, 25), band(moment.fallSpeed, 250),
          moment.grounded,       moment.upsideDown,     moment.held(Control::jump),
          moment.turns};
}

bool Atlas::knowsAsGoodAs(const Plan& plan, const Moment& moment) const {
  const auto known = ways_.find(situationOf(moment));
  return known != ways_.end() && known->second.presses <= pressesUntil(plan, moment.tick);
}

void Atlas::add(const Plan& plan, const Trail& trail) {
  const auto shared = std::make_shared<const Plan>(plan);
  const bool winsTies = dice_.chance(10);  // lest a way that leads nowhere keep its place for ever
  for (const Moment& moment : trail) {
    if (!moment.grounded && !parachute_) continue;
    const Way way{shared, moment, pressesUntil(plan, moment.tick)};
    Way& known = ways_.try_emplace(situationOf(moment), way).first->second;
    if (way.presses < known.presses || (winsTies && way.presses == known.presses)) known = way;
  }
}

void Atlas::forget(const Plan& plan, int tick) {
  const Plan played = cutAt(plan, tick);
  std::erase_if(ways_, [&](const auto& entry) {
    const Way& way = entry.second;
    return way.moment.tick >= tick && cutAt(*way.plan, tick) == played;
  });
}

/// The best of a few or of many, drawn from the ground or from the air, which has far more.
Way Atlas::choose() {
  const bool grounded = dice_.chance(50);
  std::vector<Way*> pool;
  for (auto& [situation, way] : ways_) {
    if (way.moment.grounded == grounded) pool.push_back(&way);
  }
  if (pool.empty()) return choose();
  Way* chosen = nullptr;
  for (int draws = 1 << dice_.between(0, grounded ? 5 : 7); draws > 0; --draws) {
    Way* drawn = pool[dice_.seed() % pool.size()];
    if (!chosen || drawn->promise() > chosen->promise()) chosen = drawn;
  }
  ++chosen->tries;
  return *chosen;
}

}  // namespace pellmire::solver
