#include "tools/bot/bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/objects/furniture.h"
#include "core/objects/weapon_kinds.h"
#include "tools/bot/forecast.h"
#include "tools/bot/hands.h"
#include "tools/bot/sight.h"

namespace pellmire {
namespace {

/// From the tap until a thrown weapon hits.
constexpr int flightTicks = 21;
/// From the tap until a bubble has grown and caught what it catches.
constexpr int bubbleTicks = 10;
/// From a snowman's first touch until it goes off.
constexpr int snowmanFuse = 20;
/// How far from its centre a grown bubble takes a touch, with the scatter of the tap.
constexpr float bubbleReach = 130;
/// How far from a snowman its blast takes hold, and a little more.
constexpr float blastReach = 150;
constexpr int longestLevel = 15 * 60 * ticksPerSecond;
/// What an anvil takes of the monster that it hits, and a melon.
constexpr float anvilDamage = 20;
constexpr float melonDamage = 2;
/// Within this of the camp, a monster out of view is looked for before any other is thrown at.
constexpr float nearCamp = 600;
/// So far above or below the camp, a monster walks on the floor that leads into it.
constexpr float campLevel = 250;
/// How long a monster is watched before its way is guessed.
constexpr int followTicks = 1;
/// How long the hatch may be out of view while nothing is seen, before the bot looks there.
constexpr int hatchUnseenTicks = 3 * ticksPerSecond;
/// How long nothing may be seen, once none is to come and the level goes on, before the bot looks
/// the level over.
constexpr int searchAfterTicks = 3 * ticksPerSecond;

/// How a weapon is aimed: how long after the tap it starts to act where it was put, and how far
/// below the monster's centre to put it, best first.
struct Aim {
  int ticks;
  std::array<float, 3> drops;
};

Aim aimFor(Weapon weapon) {
  switch (weapon) {
    case Weapon::bubble: return {1, {20, 0, -25}};
    // Put in its way, it falls onto the ground before the monster comes.
    case Weapon::snowman: return {10, {-40, -60, -80}};
    // Low on the body, where it is widest.
    default: return {flightTicks, {20, 0, -25}};
  }
}

/// What the bot took in of the level at its opening, when the camera glided over it.
struct Layout {
  Vec2 hatch;
  Vec2 camp;
  float campFacing = 1;
  float campFloor = 0;  ///< The height of the ground that the camp stands on.

  Layout() = default;
  explicit Layout(const Memory& seen) {
    if (!seen.hatch || !seen.camp)
      throw std::runtime_error("the opening showed no hatch or no camp");
    hatch = *seen.hatch;
    camp = seen.camp->at;
    campFacing = seen.camp->facing;
    campFloor = seen.camp->floor;
  }
};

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

/// A tap that should have thrown or put down a weapon.
struct Throw {
  int tick;
  Weapon weapon;
  Vec2 at;
};

/// A monster that the bot keeps an eye on.
struct Foe {
  struct Hit {
    int tick;
    float damage;
    int thrownAt;
  };

  Sighting seen;
  float walked = 0;  ///< Since the hatch.
  int stuck = 0;     ///< Sights in a row that showed it where it was.
  int icedBy = -1;   ///< When a snowman put in its way should have frozen it.
  std::vector<Hit> incoming;

  /// What is left of it once everything in the air has hit.
  float health() const {
    float left = seen.health;
    for (const Hit& hit : incoming) left -= hit.damage;
    return left;
  }
};

class Bot {
 public:
  Bot(Display& display, const Limits& limits, const Watcher& watcher)
      : watcher_(watcher),
        limits_(limits),
        eyes_(display, limits.sightLag),
        forecast_(eyes_),
        hands_(display, eyes_, limits, eyes_.memory().bounds, [this] { watch(); }) {}

  /// From the level's first window until the screen shows that the level has ended.
  void play() {
    // The opening: windows to close, the glide to the hatch, and the start button.
    while (!eyes_.seen().running && !eyes_.seen().ended) {
      if (eyes_.now() > longestLevel) throw std::runtime_error("the level does not start");
      resume();
    }
    layout_ = Layout(eyes_.memory());
    hands_.zoomOut();
    while (!eyes_.seen().ended) {
      if (eyes_.now() > longestLevel) throw std::runtime_error("the level does not end");
      if (!eyes_.seen().running) {
        resume();
      } else if (!lookForWorstFoe() && !attackWorstFoe() && !lookAround()) {
        hands_.wait();
      }
    }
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
  /// before anything in view is thrown at. Returns whether it has looked.
  bool lookForWorstFoe() {
    const Sight& sight = eyes_.seen();
    const auto worst = std::ranges::max_element(
        foes_, {}, [&](const Foe& foe) { return foe.health() > 0 ? threat(foe) : -1.0f; });
    if (worst == foes_.end() || worst->health() <= 0 || worst->seen.tick == sight.tick)
      return false;
    const Vec2 point = forecast_.position(worst->seen, sight, eyes_.now() - worst->seen.tick)
                           .value_or(worst->seen.position);
    const bool onItsWayIn =
        distance(point, layout_.camp) < nearCamp || std::abs(point.y - layout_.camp.y) < campLevel;
    return onItsWayIn && !inner(sight.view).contains(point) && hands_.panTo(point);
  }

  /// Pans to where a monster out of view should be, or to the hatch if nothing is to be seen.
  /// Returns whether it has looked.
  bool lookAround() {
    const Sight& sight = eyes_.seen();
    if (sight.view.contains(layout_.hatch)) hatchSeen_ = sight.tick;
    for (const Foe& foe : foes_) {
      if (foe.seen.tick == sight.tick || foe.health() <= 0) continue;
      const std::optional<Vec2> there =
          forecast_.position(foe.seen, sight, eyes_.now() - foe.seen.tick);
      // It went out of view near the screen's edge, or beyond it.
      const Vec2 point = there.value_or(foe.seen.position);
      if (!inner(sight.view).contains(point) && hands_.panTo(point)) return true;
    }
    const bool nothingSeen =
        std::ranges::none_of(foes_, [&](const Foe& foe) { return foe.seen.tick == sight.tick; });
    // None is to come, yet the level goes on: one is somewhere out of view, perhaps where it was
    // thrown long ago and forgotten.
    if (nothingSeen && sight.toCome == 0 && sight.tick - lastInView_ > searchAfterTicks)
      return lookOver();
    if (nothingSeen && sight.tick - hatchSeen_ > hatchUnseenTicks && hands_.panTo(layout_.hatch)) {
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

    std::vector<Foe> still;
    for (const Sighting& monster : sight.monsters) {
      Foe foe = known(monster);
      foe.seen = monster;
      std::erase_if(foe.incoming, [&](const Foe::Hit& hit) { return hit.tick <= sight.tick; });
      still.push_back(std::move(foe));
    }
    foes_ = std::move(still);
    checkThrows(sight);
  }

  /// The foe as it stands after its last step, or a new one.
  Foe known(const Sighting& monster) {
    if (Foe* foe = find(monster.who)) {
      Foe moved = *foe;
      moved.walked += foe->seen.speed + std::abs(foe->seen.velocity.x);
      if (monster.tick > foe->seen.tick) {
        moved.stuck = distance(foe->seen.position, monster.position) < 0.5f ? foe->stuck + 1 : 0;
      }
      return moved;
    }
    Foe seen{monster};
    // One that is summoned starts as far along as its summoner.
    for (const Foe& foe : foes_) {
      if (foe.seen.kind->kind == Kind::anubis &&
          distance(foe.seen.position, monster.position) < 40) {
        seen.walked = foe.walked;
      }
    }
    return seen;
  }

  Foe* find(int who) {
    const auto found = std::ranges::find(foes_, who, [](const Foe& foe) { return foe.seen.who; });
    return found == foes_.end() ? nullptr : &*found;
  }

  /// How far it has still to walk into the camp, if it is on its way there along the ground.
  std::optional<float> lastStretch(const Sighting& monster) const {
    const Vec2 toCamp = layout_.camp - monster.position;
    if (std::abs(toCamp.y) < 120 && toCamp.x * monster.facing > 0 &&
        toCamp.x * layout_.campFacing < 0 && std::abs(toCamp.x) < 600)
      return std::abs(toCamp.x);
    return std::nullopt;
  }

  /// How far along it will be by the time it could be killed, the more so the more health it has.
  float threat(const Foe& foe) const {
    const Sighting& monster = foe.seen;
    const float breeding = monster.kind->kind == Kind::anubis ? 600 : 0;
    const std::optional<float> left = lastStretch(monster);
    return foe.walked + monster.speed * 200 + breeding + foe.health() * 10 +
           (left ? 3000 - *left : 0);
  }

  bool available(Weapon weapon) const {
    const WeaponSlot* slot = eyes_.seen().slot(weapon);
    return slot && slot->affordable;
  }

  /// Whether a bubble on the target would reach the foe.
  static bool inBubbleReach(const Foe& foe, const Sighting& target) {
    return !foe.seen.frozen && distance(foe.seen.position, target.position) <= 90;
  }

  /// The health that a bubble on this monster would carry off; none if it would burst.
  float bubbleHaul(const Sighting& target) const {
    float haul = 0;
    for (const Foe& foe : foes_) {
      if (!inBubbleReach(foe, target)) continue;
      if (foe.seen.kind->inBubble == InBubble::bursts) return 0;
      if (foe.seen.kind->inBubble == InBubble::caught) haul += std::max(foe.health(), 0.0f);
    }
    return haul;
  }

  /// Whether a blast on the target would reach the foe, and freeze it if it is not so already.
  bool inBlast(const Foe& foe, const Sighting& target) const {
    return foe.health() > 0 && !foe.seen.frozen && foe.icedBy < eyes_.seen().tick &&
           distance(foe.seen.position, target.position) < 150;
  }

  /// How many that a blast on the target would reach, itself included.
  int crowd(const Sighting& target) const {
    return static_cast<int>(
        std::ranges::count_if(foes_, [&](const Foe& foe) { return inBlast(foe, target); }));
  }

  /// Whether the bridge is level with the camp's ground and near it, so that monsters walk off it
  /// into the camp; broken, it would send them a longer way.
  bool intoCamp(const Rect& bridge) const {
    return std::abs(bridge.top - layout_.campFloor) < 30 &&
           std::abs(bridge.centre().x - layout_.camp.x) < 600;
  }

  /// Whether a snowman put in the foe's way could break a bridge that was seen built, other than
  /// one into the camp, whose fall may open a shorter way to the camp: whether the foe, or where it
  /// is put, is near the bridge or above it, since a snowman falls and one that is hit tumbles.
  bool nearBridge(const Foe& foe) const {
    const Sight& sight = eyes_.seen();
    const int ahead = eyes_.now() - foe.seen.tick + aimFor(Weapon::snowman).ticks + snowmanFuse;
    const std::array places{foe.seen.position,
                            forecast_.position(foe.seen, sight, ahead).value_or(foe.seen.position),
                            aim(foe, Weapon::snowman).value_or(foe.seen.position)};
    return std::ranges::any_of(sight.bridges, [&](const Rect& bridge) {
      return !intoCamp(bridge) && std::ranges::any_of(places, [&](Vec2 place) {
        return place.x > bridge.left - blastReach && place.x < bridge.right() + blastReach &&
               place.y < bridge.bottom() + blastReach;
      });
    });
  }

  /// Whether a strong monster that no bubble takes is about, which an anvil would serve best.
  bool anvilWanted() const {
    return eyes_.seen().slot(Weapon::anvil) && std::ranges::any_of(foes_, [&](const Foe& foe) {
             return foe.seen.kind->inBubble != InBubble::caught && foe.health() > 12;
           });
  }

  /// Whether the weapon can be bought, and still leaves the money for an anvil if one is wanted.
  bool spare(Weapon weapon) const {
    const int reserve = anvilWanted() ? weaponKind(Weapon::anvil).price : 0;
    return available(weapon) && eyes_.seen().money - weaponKind(weapon).price >= reserve;
  }

  Weapon weaponFor(const Foe& foe) const {
    const bool rich = eyes_.seen().money >= 90;
    const bool catchable = foe.seen.kind->inBubble == InBubble::caught && !foe.seen.frozen;
    // A bubble that carries off as much as an anvil takes is worth the anvil's money.
    const float haul = catchable ? bubbleHaul(foe.seen) : 0;
    if ((spare(Weapon::bubble) || (available(Weapon::bubble) && haul >= anvilDamage)) &&
        haul > (rich ? 4.0f : 7.0f))
      return Weapon::bubble;
    // One that more than three melons would take, about to enter the camp, is worth an anvil.
    const bool entering = distance(foe.seen.position, layout_.camp) < 400;
    // An anvil is too dear to spend on one in the air, whose way is hard to guess.
    const bool walking = foe.seen.velocity == Vec2{};
    if (available(Weapon::anvil) && walking && foe.health() > (rich || entering ? 6.0f : 12.0f))
      return Weapon::anvil;
    if (spare(Weapon::snowman) && !catchable && !nearBridge(foe) && crowd(foe.seen) >= 3)
      return Weapon::snowman;
    return Weapon::wm;
  }

  /// The weapon that the last sight shows chosen, or the one chosen since.
  Weapon inHand() const {
    const Sight& sight = eyes_.seen();
    return sight.tick >= chosenAt_ ? sight.weapon : chosen_;
  }

  /// Whether the game would take a throw by now, as far as the bot has learnt.
  bool mayThrow() const { return eyes_.now() - thrownAt_ >= rhythm_; }

  /// Whether the sight shows one more weapon of the kind where the throw put it than before.
  bool taken(const Throw& thrown, const Sight& sight) const {
    const float reach = limits_.tapScatter / sight.levelToScreen.xAxis.x + 2;
    const auto near = [&](const std::vector<std::pair<Weapon, float>>& weapons) {
      return std::ranges::count_if(weapons, [&](const std::pair<Weapon, float>& seen) {
        return seen.first == thrown.weapon && std::abs(seen.second - thrown.at.x) <= reach;
      });
    };
    return near(sight.weapons) > near(lastWeapons_);
  }

  /// Learns from the first sight after each throw whether the game took it. One that it did not
  /// take does nothing, and if it came sooner after the last that it took than any yet taken,
  /// throws must be further apart.
  void checkThrows(const Sight& sight) {
    std::erase_if(unchecked_, [&](const Throw& thrown) {
      if (sight.tick <= thrown.tick) return false;
      const int gap = thrown.tick - takenAt_;
      if (taken(thrown, sight)) {
        shortestTaken_ = std::min(shortestTaken_, gap);
        takenAt_ = std::max(takenAt_, thrown.tick);
        return true;
      }
      for (Foe& foe : foes_) {
        std::erase_if(foe.incoming,
                      [&](const Foe::Hit& hit) { return hit.thrownAt == thrown.tick; });
        if (foe.icedBy == thrown.tick + aimFor(Weapon::snowman).ticks + snowmanFuse)
          foe.icedBy = -1;
      }
      // Had so short a gap been taken before, something else stood in the way.
      if (gap < shortestTaken_) rhythm_ = std::max(rhythm_, gap + 1);
      return true;
    });
    lastWeapons_ = sight.weapons;
  }

  /// Where to tap, unless something covers that.
  std::optional<Vec2> aim(const Foe& foe, Weapon weapon) const {
    const Sight& sight = eyes_.seen();
    const Aim how = aimFor(weapon);
    // One that has stood a second where it should not is going nowhere.
    const std::optional<Vec2> there =
        foe.stuck > ticksPerSecond
            ? foe.seen.position
            : forecast_.position(foe.seen, sight, eyes_.now() - foe.seen.tick + how.ticks);
    if (!there) return std::nullopt;
    for (const float drop : how.drops) {
      const Vec2 point = *there + Vec2{0, drop * foe.seen.gravityScale};
      if (hands_.canTap(point)) return point;
    }
    return there;
  }

  void choose(Weapon weapon) {
    hands_.choose(weapon);
    chosen_ = weapon;
    chosenAt_ = eyes_.now();
  }

  /// Returns whether it has thrown at one.
  bool attackWorstFoe() {
    std::ranges::stable_sort(foes_, std::greater{}, [&](const Foe& foe) { return threat(foe); });
    std::vector<int> order;
    for (const Foe& foe : foes_) {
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

  /// Returns whether it has thrown. By the monster, since the foes change while time passes; a
  /// pan to it only if `mayPan`.
  bool attack(int who, bool mayPan) {
    const Foe* foe = find(who);
    if (!foe) return false;
    const Weapon weapon = weaponFor(*foe);
    std::optional<Vec2> point = aim(*foe, weapon);
    if (!point || hands_.keptClear(*point)) return false;
    if (!hands_.canTap(*point)) {
      if (!mayPan) return false;
      if (!hands_.panTo(*point)) {
        // The button of the weapon in hand stands larger than the others, and no pan moves the
        // point off the bar: with this weapon chosen, it may stand clear of its buttons.
        if (inHand() == weapon) return false;
        choose(weapon);
        hands_.wait(limits_.sightLag);
      }
      foe = find(who);
      point = foe ? aim(*foe, weapon) : std::nullopt;
      if (!point || !hands_.canTap(*point)) return false;
    }
    if (inHand() != weapon) choose(weapon);
    while (!mayThrow() || hands_.ticksToTap() > 0) hands_.wait();

    foe = find(who);
    point = foe ? aim(*foe, weapon) : std::nullopt;
    if (!point || !hands_.canTap(*point) || !eyes_.seen().running || eyes_.seen().ended)
      return false;
    hands_.tap(*point);
    thrownAt_ = eyes_.now();
    unchecked_.push_back({thrownAt_, weapon, *point});
    expect(foe->seen, weapon, *point);
    hands_.wait(2);
    return true;
  }

  /// Notes what a throw at the target will do before the eyes can show it.
  void expect(Sighting target, Weapon weapon, Vec2 point) {
    const int now = eyes_.now();
    switch (weapon) {
      case Weapon::bubble:
        // Until the eyes show it grown, the next taps could pop it.
        hands_.keepClear(
            {point.x - bubbleReach, point.y - bubbleReach, 2 * bubbleReach, 2 * bubbleReach},
            limits_.sightLag + bubbleTicks);
        for (Foe& caught : foes_) {
          if (inBubbleReach(caught, target) && caught.seen.kind->inBubble == InBubble::caught)
            caught.incoming.push_back({now + bubbleTicks, caught.health(), now});
        }
        return;
      case Weapon::snowman:
        for (Foe& iced : foes_) {
          if (inBlast(iced, target)) iced.icedBy = now + aimFor(weapon).ticks + snowmanFuse;
        }
        return;
      default:
        find(target.who)
            ->incoming.push_back(
                {now + flightTicks + 1, weapon == Weapon::anvil ? anvilDamage : melonDamage, now});
    }
  }

  const Watcher& watcher_;
  Limits limits_;
  Layout layout_;
  Eyes eyes_;
  Forecast forecast_;
  Hands hands_;
  std::vector<Foe> foes_;
  int lastSight_ = -1;
  Weapon chosen_ = Weapon::wm;
  int chosenAt_ = -1;
  int thrownAt_ = -ticksPerSecond;
  /// The least ticks between throws that the game has been seen to take; learnt by play.
  int rhythm_ = 0;
  int takenAt_ = -ticksPerSecond;
  int shortestTaken_ = ticksPerSecond;  ///< Between two throws that the game took.
  std::vector<Throw> unchecked_;
  std::vector<std::pair<Weapon, float>> lastWeapons_;  ///< In the sight before.
  int hatchSeen_ = 0;
  int lastInView_ = 0;       ///< When a monster was last on the screen.
  std::size_t lookout_ = 0;  ///< The place of the round over the level that the bot looks for next.
};

}  // namespace

Cup playLevel(Display& screen, const Limits& limits, const Watcher& watcher) {
  Bot(screen, limits, watcher).play();
  // The cup, once the end window has come in.
  for (int tick = 0; tick < Driver::patience; ++tick, screen.wait()) {
    const std::vector<Node*> objects = screen.objects();
    const auto shown = [&](std::string_view id) {
      const auto found = std::ranges::find_if(objects, [&](const Node* object) {
        return object->id == id && drawn(*object, screen.view());
      });
      return found == objects.end() ? nullptr : *found;
    };
    const Node* next = shown("btnNext");
    const auto* cup = dynamic_cast<const Sprite*>(shown("Kubok"));
    if (next && next->alpha == 1 && cup) return static_cast<Cup>(cup->frame());
  }
  throw std::runtime_error("the end window shows no cup");
}

Cup playLevel(Driver& driver, const Limits& limits) {
  Display screen(driver);
  return playLevel(screen, limits);
}

DriverOptions gameFor(const Limits& limits) { return {.seed = limits.seed}; }

}  // namespace pellmire
