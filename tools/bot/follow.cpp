#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "tools/bot/sight.h"
#include "tools/bot/surroundings.h"

namespace pellmire {
namespace {

/// How long a monster that has gone out of view is still thought to be about.
constexpr int keepTicks = 20 * ticksPerSecond;
/// Ticks over which a walk is measured; fewer than the least tell it no better than its kind does.
constexpr int walkTicks = 10;
constexpr int leastWalkTicks = 4;
/// Ticks over which a flight is measured.
constexpr int flightTicks = 3;

/// What a monster meets where it has been seen to turn or leap: the front of its footprint.
Rect frontOf(const Sighting& monster) {
  const Rect area = footprint(monster, monster.position);
  const float front = monster.facing > 0 ? area.right() : area.left;
  return {front - 3, area.top, 6, area.height};
}

bool nearAny(const std::vector<Vec2>& places, Vec2 at, float reach) {
  return std::ranges::any_of(places, [&](Vec2 place) { return distance(place, at) < reach; });
}

Rect shrunk(const Rect& area, float by) {
  return {area.left + by, area.top + by, area.width - 2 * by, area.height - 2 * by};
}

}  // namespace

void Eyes::follow(std::vector<Sighting>& onScreen, Sight& sight, const Surroundings& around) {
  const Rect& view = sight.view;
  const float pixel = 1 / sight.levelToScreen.xAxis.x;
  struct Pair {
    float score;
    std::size_t seen, known;
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < onScreen.size(); ++i) {
    for (std::size_t j = 0; j < known_.size(); ++j) {
      const Sighting& was = known_[j];
      if (was.kind != onScreen[i].kind) continue;
      // Out of view, it may have turned or been thrown: only its last place is known.
      const auto gone = static_cast<float>(tick_ - was.tick);
      const bool followed = gone <= 2;
      const Vec2 expected =
          followed ? was.position + (was.velocity + Vec2{was.speed * was.facing, 0}) * gone
                   : was.position;
      // A boxer or a blast can throw one far in a tick.
      const float reach = followed ? 250 : std::min(60 + 10 * gone, 900.0f);
      const float off = distance(expected, onScreen[i].position);
      // One out of view can only come back across the edge of what the screen showed before, and
      // one at the hatch has just come out of it.
      if (!followed && (shrunk(lastView_, 120).contains(onScreen[i].position) ||
                        (hatch_ && distance(*hatch_, onScreen[i].position) < 150)))
        continue;
      // One followed from the last tick goes before one found again after a while.
      if (off <= reach) pairs.push_back({followed ? off : off + reach, i, j});
    }
  }
  std::ranges::sort(pairs, {}, &Pair::score);
  std::vector<bool> seenTaken(onScreen.size()), knownTaken(known_.size());
  for (const Pair& pair : pairs) {
    if (seenTaken[pair.seen] || knownTaken[pair.known]) continue;
    seenTaken[pair.seen] = knownTaken[pair.known] = true;
    Sighting& now = onScreen[pair.seen];
    const Sighting& was = known_[pair.known];
    now.who = was.who;
    now.since = was.since;
    now.speed = was.speed;
    const int gone = tick_ - was.tick;
    if (gone > 2) continue;
    const Vec2 step = (now.position - was.position) / static_cast<float>(gone);
    // Where one that stood on the ground turns, or leaps of itself, others will.
    const bool onItsOwn = !now.frozen && !was.frozen && was.velocity.y == 0 &&
                          !nearAny(around.blasts, now.position, 250) &&
                          !nearAny(around.signs, now.position, 120) &&
                          !std::ranges::any_of(around.bubbles, [&](const auto& bubble) {
                            return distance(bubble.centre, now.position) < bubble.radius + 60;
                          });
    if (onItsOwn && now.facing != was.facing && std::abs(step.y) <= pixel) {
      note(sight, {Spot::Kind::turn, frontOf(was), now.facing});
    } else if (onItsOwn && step.y * now.gravityScale < -2 - pixel &&
               tick_ - was.since > ticksPerSecond) {
      note(sight, {Spot::Kind::jump, frontOf(was), now.facing});
    }
    judgeMotion(now, was, pixel);
  }
  // One that is not where it was seen, while that place is in view, has gone.
  const Rect inner = shrunk(view, 40);
  std::vector<Sighting> known;
  for (std::size_t j = 0; j < known_.size(); ++j) {
    const Sighting& was = known_[j];
    if (!knownTaken[j] && !inner.contains(was.position) && tick_ - was.tick < keepTicks)
      known.push_back(was);
  }
  for (std::size_t i = 0; i < onScreen.size(); ++i) {
    if (!seenTaken[i]) onScreen[i].who = nextWho_++;
    known.push_back(onScreen[i]);
  }
  std::erase_if(tracks_, [&](const auto& track) {
    return std::ranges::none_of(known, [&](const Sighting& it) { return it.who == track.first; });
  });
  known_ = std::move(known);
  lastView_ = view;
}

void Eyes::judgeMotion(Sighting& now, const Sighting& was, float pixel) {
  auto& track = tracks_[now.who];
  if (now.facing != was.facing || now.frozen != was.frozen) track.clear();
  if (track.empty()) track.emplace_back(was.tick, was.position);
  track.emplace_back(now.tick, now.position);
  while (track.size() > walkTicks + 1) track.pop_front();

  // Since when it has been seen at this height, to the pixel: walking.
  std::size_t level = track.size() - 1;
  while (level > 0 && std::abs(track[level - 1].second.y - now.position.y) <= pixel) --level;
  const bool airborne = level + 1 == track.size();
  if (now.frozen) now.speed = 0;
  if (airborne || now.frozen) {
    // Its last few steps; in the air, with what gravity has added since their middle.
    const std::size_t from =
        track.size() - 1 - std::min<std::size_t>(flightTicks, track.size() - 1);
    const auto ticks = static_cast<float>(now.tick - track[from].first);
    now.velocity = (now.position - track[from].second) / ticks - Vec2{now.speed * now.facing, 0};
    now.velocity.y =
        airborne ? now.velocity.y + fallPerTick * now.gravityScale * (ticks - 1) / 2 : 0;
    return;
  }
  const int ticks = now.tick - track[level].first;
  const float along = (now.position.x - track[level].second.x) / static_cast<float>(ticks);
  // A push along the ground is no faster walk; an angry monster walks at most this much faster.
  if (ticks >= leastWalkTicks)
    now.speed = std::clamp(along * now.facing, 0.0f, now.kind->maxSpeed * 1.4f);
  // What the pixels leave in doubt is no push.
  const float beyond = along - now.speed * now.facing;
  now.velocity = {std::abs(beyond) * static_cast<float>(ticks) > pixel ? beyond : 0, 0};
}

}  // namespace pellmire
