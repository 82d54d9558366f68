#include "tools/bot/hands.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pellmire {
namespace {

/// The level follows a finger only from this far on.
constexpr float dragSlack = 35;

/// How far along one axis the level may move and still cover the screen.
float withinEdges(float move, float levelLow, float levelHigh, float viewLow, float viewHigh) {
  const float least = viewHigh - levelHigh;
  const float most = viewLow - levelLow;
  return least <= most ? std::clamp(move, least, most) : 0;
}

}  // namespace

Hands::Hands(Display& display, const Eyes& eyes, const Limits& limits, const Rect& level,
             std::function<void()> afterTick)
    : display_(display),
      level_(level),
      eyes_(eyes),
      limits_(limits),
      afterTick_(std::move(afterTick)),
      random_(handsSeed(limits)) {}

void Hands::wait(int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    display_.wait();
    afterTick_();
  }
}

void Hands::zoomOut() {
  Vec2 apart{400, 0};
  display_.down(1, CENTRE - apart);
  display_.down(2, CENTRE + apart);
  while (apart.x > 120) {
    apart.x *= 0.95f;
    display_.move(1, CENTRE - apart);
    display_.move(2, CENTRE + apart);
    wait();
  }
  display_.up(1, CENTRE - apart);
  display_.up(2, CENTRE + apart);
  wait(limits_.sightLag);
}

bool Hands::panTo(Vec2 point) { return drag(point, false); }

bool Hands::panToward(Vec2 point) { return drag(point, true); }

bool Hands::drag(Vec2 point, bool partway) {
  const Vec2 there = onScreen(point);
  const Vec2 wanted = CENTRE - there;
  const Vec2 way{std::clamp(wanted.x, -700.0f, 700.0f), std::clamp(wanted.y, -360.0f, 360.0f)};
  const Vec2 start = CENTRE - way / 2;
  const float length = distance({}, way);
  if (eyes_.seen().ended || eyes_.seen().covered(start) || length < 2 * dragSlack) return false;

  // The level follows the finger once past the slack, and no further than its edges.
  const Rect level = eyes_.seen().levelToScreen.around(level_);
  const Rect view = display_.view();
  const Vec2 follows = way * (1 - dragSlack / length);
  const Vec2 moved{withinEdges(follows.x, level.left, level.right(), view.left, view.right()),
                   withinEdges(follows.y, level.top, level.bottom(), view.top, view.bottom())};
  if (partway ? distance({}, moved) < dragSlack
              : !view.contains(there + moved) ||
                    eyes_.seen().covered(there + moved, limits_.tapScatter))
    return false;

  display_.down(1, start);
  for (int step = 1; step <= limits_.panTicks; ++step) {
    display_.move(1,
                  start + way * (static_cast<float>(step) / static_cast<float>(limits_.panTicks)));
    wait();
  }
  display_.up(1, start + way);
  wait(limits_.sightLag);
  return true;
}

void Hands::choose(Weapon weapon) {
  const WeaponSlot* slot = eyes_.seen().slot(weapon);
  if (!slot) return;
  const Vec2 at = slot->at;
  wait(ticksToTap());
  tapScreen(at);
  wait(limits_.chooseTicks);
}

void Hands::press(Vec2 screenPoint) {
  wait(ticksToTap());
  tapScreen(screenPoint);
  wait(limits_.sightLag + 1);
}

bool Hands::canTap(Vec2 point) const {
  const Vec2 there = onScreen(point);
  return display_.view().contains(there) && !eyes_.seen().covered(there, limits_.tapScatter) &&
         !keptClear(point);
}

bool Hands::keptClear(Vec2 point) const {
  return std::ranges::any_of(clear_, [&](const Clear& clear) {
    return clear.until > eyes_.now() && clear.area.contains(point);
  });
}

void Hands::keepClear(const Rect& area, int ticks) {
  std::erase_if(clear_, [&](const Clear& clear) { return clear.until <= eyes_.now(); });
  clear_.push_back({area, eyes_.now() + ticks});
}

int Hands::ticksToTap() const {
  return std::max(lastTap_ + limits_.tapInterval() - eyes_.now(), 0);
}

void Hands::tap(Vec2 point) {
  wait(ticksToTap());
  tapScreen(onScreen(point));
}

Vec2 Hands::onScreen(Vec2 point) const { return eyes_.seen().levelToScreen(point); }

void Hands::tapScreen(Vec2 point) {
  // A finger on its way stops when the level gives way to its end window.
  if (eyes_.seen().ended || eyes_.showing().ended) return;
  std::uniform_real_distribution<float> share(0, 1);
  const float off = limits_.tapScatter * std::sqrt(share(random_));
  const float angle = 2 * std::numbers::pi_v<float> * share(random_);
  display_.tap(point + Vec2{std::cos(angle), std::sin(angle)} * off);
  lastTap_ = eyes_.now();
}

}  // namespace pellmire
