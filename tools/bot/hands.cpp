/*
 * Turns aims in the level into finger events on the display, at the pace and with the error that
 * the limits set. Each gesture waits out ticksToTap, touches with a scatter and records its tick
 * in lastTap_, from which the next wait is reckoned. Time passes here only through wait, which
 * runs afterTick_ after each tick, so what eyes_.seen() returns may change across it. Gestures
 * that move the level end by waiting out the lag, so that the next aim is taken from the moved
 * level.
 */
#include "tools/bot/hands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace pellmire {
namespace {

/// The level follows a finger only from this far on.
constexpr float dragSlack = 35;

/// How far along one axis the level may move and still cover the screen.
float withinEdges(float move, float levelLow, float levelHigh, float viewLow, float viewHigh) {
  // With a view of 0 to 1000 and a level of -200 to 1300, the move may range from -300 to 200. A
  // level narrower than the view gives least > most, which std::clamp does not allow, and stays
  // put.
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
  const Vec2 centre = display_.screen().centre();
  const std::array<Vec2, 2> off{scatter(), scatter()};
  Vec2 apart{400, 0};
  wait(ticksToTap());
  display_.down(1, centre - apart + off[0]);
  display_.down(2, centre + apart + off[1]);
  // Shrinking 400 by 5% a tick gets below 120 after 24 ticks. Each finger keeps its own offset all
  // the way, so the pinch stays even.
  while (apart.x > 120) {
    apart.x *= 0.95f;
    display_.move(1, centre - apart + off[0]);
    display_.move(2, centre + apart + off[1]);
    wait();
  }
  display_.up(1, centre - apart + off[0]);
  display_.up(2, centre + apart + off[1]);
  lastTap_ = eyes_.now();
  wait(limits_.sightLag);
}

bool Hands::panTo(Vec2 point) { return drag(point, false); }

bool Hands::panToward(Vec2 point) { return drag(point, true); }

bool Hands::drag(Vec2 point, bool partway) {
  const Rect screen = display_.screen();
  const Vec2 there = onScreen(point);
  const Vec2 wanted = screen.centre() - there;
  const Vec2 way{std::clamp(wanted.x, -700.0f, 700.0f), std::clamp(wanted.y, -360.0f, 360.0f)};
  const std::optional<Vec2> begin = dragStart(way);
  const float length = distance({}, way);
  // Below 70 the slack would eat more than half of the drag. The test also keeps the division by
  // length further down away from zero.
  if (eyes_.seen().ended || !begin || length < 2 * dragSlack) return false;
  const Vec2 start = *begin;

  // The level follows the finger once past the slack, and no further than its edges.
  const Rect level = eyes_.seen().levelToScreen.around(level_);
  const Vec2 follows = way * (1 - dragSlack / length);
  const Vec2 moved{withinEdges(follows.x, level.left, level.right(), screen.left, screen.right()),
                   withinEdges(follows.y, level.top, level.bottom(), screen.top, screen.bottom())};
  // A partway drag need only move the level; any other must bring the point onto the screen, clear
  // of buttons by the scatter.
  if (partway ? distance({}, moved) < dragSlack
              : !screen.contains(there + moved) ||
                    eyes_.seen().covered(there + moved, limits_.tapScatter))
    return false;

  // The finger lands and lifts each up to the scatter off.
  wait(ticksToTap());
  const Vec2 from = start + scatter();
  const Vec2 to = start + way + scatter();
  display_.down(1, from);
  for (int step = 1; step <= limits_.panTicks; ++step) {
    display_.move(
        1, from + (to - from) * (static_cast<float>(step) / static_cast<float>(limits_.panTicks)));
    wait();
  }
  display_.up(1, to);
  lastTap_ = eyes_.now();
  wait(limits_.sightLag);
  return true;
}

std::optional<Vec2> Hands::dragStart(Vec2 way) const {
  const Rect screen = display_.screen();
  constexpr std::array<Vec2, 5> shifts{{{0, 0}, {0, -120}, {0, 120}, {-200, 0}, {200, 0}}};
  for (const Vec2 shift : shifts) {
    // Centres the drag on the shifted middle: a way of {400, 0} runs from 200 left of it to 200
    // right.
    const Vec2 start = screen.centre() - way / 2 + shift;
    if (screen.contains(start) && screen.contains(start + way) &&
        !eyes_.seen().covered(start, limits_.tapScatter))
      return start;
  }
  return std::nullopt;
}

void Hands::choose(Weapon weapon) {
  const WeaponSlot* slot = eyes_.seen().slot(weapon);
  if (!slot) return;
  // Copied, because the wait moves the eyes on and may drop the sight that slot points into.
  const Vec2 at = slot->at;
  wait(ticksToTap());
  tapScreen(at);
  wait(limits_.chooseTicks);
}

void Hands::press(Vec2 screenPoint) {
  wait(ticksToTap());
  tapScreen(screenPoint);
  // With the eyes on the same lag, the extra tick makes seen() show the first tick after the tap,
  // not the tick of the tap itself.
  wait(limits_.sightLag + 1);
}

bool Hands::canTap(Vec2 point) const {
  const Vec2 there = onScreen(point);
  return display_.screen().contains(there) && !eyes_.seen().covered(there, limits_.tapScatter) &&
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
  // lastTap_ starts a second back and tapInterval is never longer than that, so the first gesture
  // need not wait.
  return std::max(lastTap_ + limits_.tapInterval() - eyes_.now(), 0);
}

void Hands::tap(Vec2 point) {
  wait(ticksToTap());
  // Aims after the wait, by the sight that is current then.
  tapScreen(onScreen(point));
}

Vec2 Hands::onScreen(Vec2 point) const { return eyes_.seen().levelToScreen(point); }

Vec2 Hands::scatter() {
  std::uniform_real_distribution<float> share(0, 1);
  // The root spreads the touches evenly over the disc; without it they would crowd the middle.
  // With a scatter of 12, a share of 0.25 gives 6, and the disc of radius 6 is indeed a quarter of
  // the area.
  const float off = limits_.tapScatter * std::sqrt(share(random_));
  const float angle = 2 * std::numbers::pi_v<float> * share(random_);
  return Vec2{std::cos(angle), std::sin(angle)} * off;
}

void Hands::tapScreen(Vec2 point) {
  // A finger on its way stops once the eyes show that the level has given way to its end window.
  if (eyes_.seen().ended) return;
  display_.tap(point + scatter());
  lastTap_ = eyes_.now();
}

}  // namespace pellmire
