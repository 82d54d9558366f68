/*
 * Notes where the piles, coins, arrows and platform rows of a course lie when it is opened, and
 * later tells which piles and coins are left and which the runner has just passed. The places are
 * copies made in the constructor, whereas whether an item is taken is read afresh from its object
 * through a handle. Passing is judged along x, tick by tick. An item passed may still be excused,
 * for which the arrows tell whether the runner will come back and the rows whether a floor lies
 * between.
 */
#include "tools/solver/collectables.h"

#include <algorithm>

#include "core/objects/course_objects.h"
#include "core/objects/furniture.h"

namespace pellmire::solver {
namespace {

/// From further away along x no runner touches a pile or a coin.
constexpr float reach = 100;
// A greater difference in height than this counts as another storey even with no platform in
// between.
constexpr float storeyHeight = 450;

}  // namespace

Collectables::Collectables(const Level& level) {
  level.ObjectsGroup->forEach([&](Node& object) {
    if (object.name != Name::coin && object.name != Name::kakashkaRunner) return;
    items_.push_back({{nameOf(object), object.position()}, object});
  });
  level.ArrowGroup->forEach([&](const Node& arrow) {
    arrows_.push_back({nameOf(arrow), arrow.position()});
  });
  level.levelBox->forEach([&](Node& object) {
    if (object.name != Name::platform) return;
    const float length = PlatformRow::pitch * static_cast<float>(object.as<PlatformRow>().blocks);
    // The box starts 50 left of and 50 above the row's own position, so a row at 400, 600 covers
    // heights 550 to 650.
    rows_.push_back({object.x - 50, object.y - 50, length, 100});
  });
}

bool Collectables::Item::taken() const {
  // A coin counts as taken once its object is gone, a pile already when it flies, while its object
  // still exists. The empty handle is tested first, so that it is not dereferenced.
  return !object || (thing.name == Name::kakashkaRunner && object->as<Pile>().fly);
}

std::vector<Thing> Collectables::remaining() const {
  std::vector<Thing> things;
  for (const Item& item : items_) {
    if (!item.taken()) things.push_back(item.thing);
  }
  return things;
}

std::vector<Thing> Collectables::passedBy(const Monster& runner, float fromX) const {
  std::vector<Thing> passed;
  const float way = runner.facing();
  for (const Item& item : items_) {
    const Vec2 place = item.thing.at;
    // True only in the tick that carries the runner over the limit, so an item is not reported
    // again while the runner goes on. Facing 1, with a pile at 1000, a step from 1095 to 1103
    // crosses, as 95 is within 100 and 103 is not; the next step starts at 103 and does not.
    // Multiplying by the facing mirrors this for a runner going left.
    const bool crossed = (fromX - place.x) * way <= reach && (runner.x - place.x) * way > reach;
    if (!crossed || item.taken()) continue;
    if (!comesBackTo(runner, place) || !onAnotherStorey(runner, place))
      passed.push_back(item.thing);
  }
  return passed;
}

/// Whether the nearest arrow beyond the place is one that turns the runner round.
bool Collectables::comesBackTo(const Monster& runner, Vec2 place) const {
  const Thing* nearest = nullptr;
  // Negative for arrows behind the place as the runner faces, which the loop skips. Height plays
  // no part. With no arrow ahead, `nearest` stays null and the answer is no.
  const auto beyond = [&](const Thing& arrow) { return (arrow.at.x - place.x) * runner.facing(); };
  for (const Thing& arrow : arrows_) {
    if (beyond(arrow) > 0 && (!nearest || beyond(arrow) < beyond(*nearest))) nearest = &arrow;
  }
  return nearest && nearest->name == (runner.facing() > 0 ? Name::left : Name::right);
}

bool Collectables::onAnotherStorey(const Monster& runner, Vec2 place) const {
  // A strip one unit wide from the item to the runner's height. Taking the smaller y as its top
  // makes it the same whichever of the two is higher.
  const Rect between{place.x, std::min(place.y, runner.y), 1, std::abs(place.y - runner.y)};
  return between.height > storeyHeight ||
         std::ranges::any_of(rows_, [&](const Rect& row) { return row.overlaps(between); });
}

}  // namespace pellmire::solver
