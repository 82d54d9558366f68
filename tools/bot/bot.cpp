#include "tools/bot/bot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/bot/arsenal.h"
#include "tools/bot/foes.h"
#include "tools/bot/hands.h"

namespace pellmire {
namespace {

constexpr int longestLevel = 15 * 60 * ticksPerSecond;
/// Within this of the camp, a monster out of view is looked for before any other is thrown at.
constexpr float nearCamp = 600;
/// So far above or below the camp, a monster walks on the floor that leads into it.
constexpr float campLevel = 250;
/// So far above or below the camp, a monster walks on the camp's own floor.
constexpr float campFloorBand = 120;
/// How long a monster is watched before its way is guessed.
constexpr int followTicks = 1;
/// How long the hatch may be out of view while nothing is seen, before the bot looks there.
constexpr int hatchUnseenTicks = 3 * ticksPerSecond;
/// How long nothing may be seen, once none is to come and the level goes on, before the bot looks
/// the level over.
constexpr int searchAfterTicks = 3 * ticksPerSecond;

/// What of the view is away from its edges.
Rect inner(const Rect& view) {
  constexpr float edge = 80;
  return {view.left + edge, view.top + edge, view.width - 2 * edge, view.height - 2 * edge};
}

/// Where the middle of the view stands at each place that a look over the level takes, so that
/// the views side by side cover it: along each row of views in turn, back and forth.
std::vector<Vec2> lookouts(const Rect& level, const Rect& view) {
  const auto places = [](float low, float length, float seen) {
    const int count = std::max(1, static_cast<int>(std::ceil(length / seen)));
    std::vector<float> middles;
    for (int i = 0; i < count; ++i) {
      middles.push_back(count == 1 ? low + length / 2
                                   : low + seen / 2 +
                                         (length - seen) * static_cast<float>(i) /
                                             static_cast<float>(count - 1));
    }
    return middles;
  };
  const Rect seen = inner(view);
  std::vector<float> across = places(level.left, level.width, seen.width);
  std::vector<Vec2> round;
  for (const float y : places(level.top, level.height, seen.height)) {
    for (const float x : across) round.push_back({x, y});
    std::ranges::reverse(across);
  }
  return round;
}

class Bot {
 public:
  Bot(Display& display, const Limits& limits, const Watcher& watcher)
      : watcher_(watcher),
        limits_(limits),
        eyes_(display, limits.sightLag),
        hands_(display, eyes_, limits, eyes_.memory().bounds, [this] { watch(); }),
        foes_(eyes_),
        arsenal_(eyes_, foes_, hands_, limits) {}

  /// From the level's first window until the screen shows the cup of its end window.
  Cup play() {
    // The opening: windows to close, the glide to the hatch, and the start button.
    while (!eyes_.seen().running && !eyes_.seen().ended) {
      if (eyes_.now() > longestLevel) throw std::runtime_error("the level does not start");
      resume();
    }
    foes_.learnLayout();
    hands_.zoomOut();
    while (!eyes_.seen().ended) {
      if (eyes_.now() > longestLevel) throw std::runtime_error("the level does not end");
      if (!eyes_.seen().running) {
        resume();
      } else if (!lookForWorstFoe() && !attackWorstFoe() && !lookAround()) {
        hands_.wait();
      }
    }
    for (int tick = 0; tick < Driver::patience; ++tick) {
      if (const std::optional<Cup> cup = eyes_.seen().cup) return *cup;
      hands_.wait();
    }
    throw std::runtime_error("the end window shows no cup");
  }

 private:
  /// A stray tap may have paused the level or opened a window: the bot closes it as a player would.
  void resume() {
    if (const std::optional<Vec2> button = eyes_.seen().resume) {
      hands_.press(*button);
    } else {
      hands_.wait();
    }
  }

  /// Pans to the worst threat of all that the bot knows if it is out of view and near the camp,
  /// before anything in view is thrown at; towards it, if it is more than a drag away and that is
  /// worth it. Returns whether it has looked.
  bool lookForWorstFoe() {
    const Sight& sight = eyes_.seen();
    const auto worst = std::ranges::max_element(foes_.all(), {}, [&](const Foe& foe) {
      return foe.health() > 0 ? foes_.threat(foe) : -1.0f;
    });
    if (worst == foes_.all().end() || worst->health() <= 0 || worst->seen.tick == sight.tick)
      return false;
    const Vec2 point = foes_.whereNow(*worst);
    const Layout& layout = foes_.layout();
    const bool onItsWayIn =
        distance(point, layout.camp) < nearCamp || std::abs(point.y - layout.camp.y) < campLevel;
    if (!onItsWayIn || inner(sight.view).contains(point)) return false;
    return hands_.panTo(point) || (partwayFor(*worst, point) && hands_.panToward(point));
  }

  /// Whether a pan part of the way towards a foe more than a drag away is worth its time: only
  /// for one on the camp's own floor, and not while one in view has come further.
  bool partwayFor(const Foe& far, Vec2 point) const {
    if (std::abs(point.y - foes_.layout().camp.y) >= campFloorBand) return false;
    const int now = eyes_.seen().tick;
    return std::ranges::none_of(foes_.all(), [&](const Foe& foe) {
      return foe.health() > 0 && foe.seen.tick == now && foe.walked > far.walked;
    });
  }

  /// Pans to where a monster out of view should be, or to the hatch if nothing is to be seen.
  /// Returns whether it has looked.
  bool lookAround() {
    const Sight& sight = eyes_.seen();
    const Vec2 hatch = foes_.layout().hatch;
    if (sight.view.contains(hatch)) hatchSeen_ = sight.tick;
    for (const Foe& foe : foes_.all()) {
      if (foe.seen.tick == sight.tick || foe.health() <= 0) continue;
      // It went out of view near the screen's edge, or beyond it.
      const Vec2 point = foes_.whereNow(foe);
      if (!inner(sight.view).contains(point) && hands_.panTo(point)) return true;
    }
    const bool nothingSeen = std::ranges::none_of(
        foes_.all(), [&](const Foe& foe) { return foe.seen.tick == sight.tick; });
    // None is to come, yet the level goes on: one is somewhere out of view, perhaps where it was
    // thrown long ago and forgotten.
    if (nothingSeen && sight.toCome == 0 && sight.tick - lastInView_ > searchAfterTicks)
      return lookOver();
    if (nothingSeen && sight.tick - hatchSeen_ > hatchUnseenTicks && hands_.panTo(hatch)) {
      hatchSeen_ = eyes_.seen().tick;
      return true;
    }
    return false;
  }

  /// Pans on to the next place of a round over the whole level, however many drags away it is.
  /// Returns whether it has looked.
  bool lookOver() {
    const std::vector<Vec2> round = lookouts(eyes_.memory().bounds, eyes_.seen().view);
    for (std::size_t tried = 0; tried < round.size(); ++tried, ++lookout_) {
      const Vec2 place = round[lookout_ % round.size()];
      if (!inner(eyes_.seen().view).contains(place) && hands_.panToward(place)) return true;
    }
    return false;
  }

  /// Takes in what the eyes hand on, once each sight.
  void watch() {
    eyes_.look();
    const Sight& sight = eyes_.seen();
    if (sight.tick == lastSight_) return;
    lastSight_ = sight.tick;
    if (watcher_) watcher_(sight, eyes_.memory());
    if (std::ranges::any_of(sight.monsters,
                            [&](const Sighting& monster) { return monster.tick == sight.tick; }))
      lastInView_ = sight.tick;
    foes_.see(sight);
    arsenal_.check(sight);
  }

  /// Returns whether it has thrown at one.
  bool attackWorstFoe() {
    foes_.sortByThreat();
    std::vector<int> order;
    for (const Foe& foe : foes_.all()) {
      // One out of view is only looked for, and a new one watched until its way shows.
      const Sighting& seen = foe.seen;
      if (foe.health() > 0 && seen.tick == eyes_.seen().tick &&
          seen.tick - seen.since >= followTicks)
        order.push_back(seen.who);
    }
    // A pan costs time in which nothing is thrown: first whatever can be hit where the view is.
    return std::ranges::any_of(order, [&](int who) { return attack(who, false); }) ||
           std::ranges::any_of(order, [&](int who) { return attack(who, true); });
  }

  void choose(Weapon weapon) {
    hands_.choose(weapon);
    arsenal_.chosen(weapon);
  }

  /// Returns whether it has thrown. By the monster, since the foes change while time passes; a
  /// pan to it only if `mayPan`.
  bool attack(int who, bool mayPan) {
    const Foe* foe = foes_.find(who);
    if (!foe) return false;
    const Weapon weapon = arsenal_.weaponFor(*foe);
    std::optional<Vec2> point = arsenal_.aim(*foe, weapon);
    if (!point || hands_.keptClear(*point)) return false;
    if (!hands_.canTap(*point)) {
      if (!mayPan) return false;
      if (!hands_.panTo(*point)) {
        // The button of the weapon in hand stands larger than the others, and no pan moves the
        // point off the bar: with this weapon chosen, it may stand clear of its buttons.
        if (arsenal_.inHand() == weapon) return false;
        choose(weapon);
        hands_.wait(limits_.sightLag);
      }
      foe = foes_.find(who);
      point = foe ? arsenal_.aim(*foe, weapon) : std::nullopt;
      if (!point || !hands_.canTap(*point)) return false;
    }
    if (arsenal_.inHand() != weapon) choose(weapon);
    while (!arsenal_.mayThrow() || hands_.ticksToTap() > 0) hands_.wait();

    foe = foes_.find(who);
    point = foe ? arsenal_.aim(*foe, weapon) : std::nullopt;
    if (!point || !hands_.canTap(*point) || !eyes_.seen().running || eyes_.seen().ended)
      return false;
    hands_.tap(*point);
    arsenal_.thrown(foe->seen, weapon, *point);
    hands_.wait(2);
    return true;
  }

  const Watcher& watcher_;
  Limits limits_;
  Eyes eyes_;
  Hands hands_;
  Foes foes_;
  Arsenal arsenal_;
  int lastSight_ = -1;
  int hatchSeen_ = 0;
  int lastInView_ = 0;       ///< When a monster was last on the screen.
  std::size_t lookout_ = 0;  ///< The place of the round over the level that the bot looks for next.
};

}  // namespace

Cup playLevel(Display& screen, const Limits& limits, const Watcher& watcher) {
  return Bot(screen, limits, watcher).play();
}

Cup playLevel(Driver& driver, const Limits& limits) {
  Display screen(driver);
  return playLevel(screen, limits);
}

DriverOptions gameFor(const Limits& limits) { return {.seed = limits.seed}; }

}  // namespace pellmire
