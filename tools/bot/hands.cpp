#include "tools/bot/hands.h"

#include <algorithm>
#include <utility>

#include "core/defence/weapon_bar.h"

namespace pellmire {
namespace {

constexpr int dragTicks = 6;
constexpr int chooseTicks = 4;
/// The level follows a finger only from this far on.
constexpr float dragSlack = 35;

bool takesTouchAt(Node& object, Vec2 screenPoint) {
  if (!object.visible) return false;
  if (const Group* group = object.asGroup()) {
    return std::ranges::any_of(group->children(),
                               [&](Node* child) { return takesTouchAt(*child, screenPoint); });
  }
  return object.onTouch && object.toScreen().around(object.area()).contains(screenPoint);
}

}  // namespace

Hands::Hands(Driver& driver, std::function<void()> afterTick)
    : driver_(driver), level_(driver.level()), afterTick_(std::move(afterTick)) {}

void Hands::wait(int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    driver_.wait();
    afterTick_();
  }
}

void Hands::zoomOut() {
  Vec2 apart{400, 0};
  driver_.down(1, CENTRE - apart);
  driver_.down(2, CENTRE + apart);
  while (apart.x > 120) {
    apart.x *= 0.95f;
    driver_.move(1, CENTRE - apart);
    driver_.move(2, CENTRE + apart);
    wait();
  }
  driver_.up(1, CENTRE - apart);
  driver_.up(2, CENTRE + apart);
}

void Hands::panTo(Vec2 point) {
  const Vec2 wanted = CENTRE - onScreen(point);
  const Vec2 way{std::clamp(wanted.x, -700.0f, 700.0f), std::clamp(wanted.y, -360.0f, 360.0f)};
  const Vec2 start = CENTRE - way / 2;
  if (covered(start) || distance({}, way) < 2 * dragSlack) return wait();

  driver_.down(1, start);
  for (int step = 1; step <= dragTicks; ++step) {
    driver_.move(1, start + way * (static_cast<float>(step) / dragTicks));
    wait();
  }
  driver_.up(1, start + way);
}

void Hands::choose(Weapon weapon) {
  driver_.tap(slotPosition(level_.screen, weapon));
  wait(chooseTicks);
}

bool Hands::canTap(Vec2 point) const {
  return level_.app.stage.view().contains(onScreen(point)) && !covered(onScreen(point));
}

void Hands::tap(Vec2 point) { driver_.tap(onScreen(point)); }

Vec2 Hands::onScreen(Vec2 point) const { return level_.levelBox->toScreen()(point); }

bool Hands::covered(Vec2 screenPoint) const {
  return takesTouchAt(*level_.UI, screenPoint) || takesTouchAt(*level_.WeaponGroup, screenPoint) ||
         takesTouchAt(*level_.OtherGroup, screenPoint);
}

}  // namespace pellmire
