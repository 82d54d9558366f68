#include "tools/bot/arsenal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/objects/weapon_kinds.h"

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
/// What an anvil takes of the monster that it hits, and a melon.
constexpr float anvilDamage = 20;
constexpr float melonDamage = 2;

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

/// When a snowman put down at that tick goes off.
int snowmanBlast(int tick) { return tick + aimFor(Weapon::snowman).ticks + snowmanFuse; }

/// Whether a bubble on the target would reach the foe.
bool inBubbleReach(const Foe& foe, const Sighting& target) {
  return !foe.seen.frozen && distance(foe.seen.position, target.position) <= 90;
}

}  // namespace

bool Arsenal::available(Weapon weapon) const {
  const WeaponSlot* slot = eyes_.seen().slot(weapon);
  return slot && slot->affordable;
}

float Arsenal::bubbleHaul(const Sighting& target) const {
  float haul = 0;
  for (const Foe& foe : foes_.all()) {
    if (!inBubbleReach(foe, target)) continue;
    if (foe.seen.kind->inBubble == InBubble::bursts) return 0;
    if (foe.seen.kind->inBubble == InBubble::caught) haul += std::max(foe.health(), 0.0f);
  }
  return haul;
}

bool Arsenal::inBlast(const Foe& foe, const Sighting& target) const {
  return foe.health() > 0 && !foe.seen.frozen && foe.icedBy < eyes_.seen().tick &&
         distance(foe.seen.position, target.position) < 150;
}

int Arsenal::crowd(const Sighting& target) const {
  return static_cast<int>(
      std::ranges::count_if(foes_.all(), [&](const Foe& foe) { return inBlast(foe, target); }));
}

bool Arsenal::intoCamp(const Rect& bridge) const {
  const Layout& layout = foes_.layout();
  return std::abs(bridge.top - layout.campFloor) < 30 &&
         std::abs(bridge.centre().x - layout.camp.x) < 600;
}

bool Arsenal::nearBridge(const Foe& foe) const {
  const int ahead = aimFor(Weapon::snowman).ticks + snowmanFuse;
  const std::array places{foe.seen.position,
                          foes_.whereAhead(foe, ahead).value_or(foe.seen.position),
                          aim(foe, Weapon::snowman).value_or(foe.seen.position)};
  return std::ranges::any_of(eyes_.seen().bridges, [&](const Rect& bridge) {
    return !intoCamp(bridge) && std::ranges::any_of(places, [&](Vec2 place) {
      return place.x > bridge.left - blastReach && place.x < bridge.right() + blastReach &&
             place.y < bridge.bottom() + blastReach;
    });
  });
}

bool Arsenal::anvilWanted() const {
  return eyes_.seen().slot(Weapon::anvil) && std::ranges::any_of(foes_.all(), [&](const Foe& foe) {
           return foe.seen.kind->inBubble != InBubble::caught && foe.health() > 12;
         });
}

bool Arsenal::spare(Weapon weapon) const {
  const int reserve = anvilWanted() ? weaponKind(Weapon::anvil).price : 0;
  return available(weapon) && eyes_.seen().money - weaponKind(weapon).price >= reserve;
}

Weapon Arsenal::weaponFor(const Foe& foe) const {
  const bool rich = eyes_.seen().money >= 90;
  const bool catchable = foe.seen.kind->inBubble == InBubble::caught && !foe.seen.frozen;
  // A bubble that carries off as much as an anvil takes is worth the anvil's money.
  const float haul = catchable ? bubbleHaul(foe.seen) : 0;
  // While money is short, a bubble that carries off no more than one monster's health leaves too
  // little for those that a crowd will need; unless taps are so few that the melons it spares
  // are dearer than its money.
  const bool fewTaps = limits_.tapsPerSecond > 0 && limits_.tapsPerSecond < 3;
  if ((spare(Weapon::bubble) || (available(Weapon::bubble) && haul >= anvilDamage)) &&
      haul > (rich ? 4.0f : (fewTaps ? 7.0f : 10.0f)))
    return Weapon::bubble;
  // One that more than three melons would take, about to enter the camp, is worth an anvil.
  const bool entering = distance(foe.seen.position, foes_.layout().camp) < 400;
  // An anvil is too dear to spend on one in the air, whose way is hard to guess.
  const bool walking = foe.seen.velocity == Vec2{};
  if (available(Weapon::anvil) && walking && foe.health() > (rich || entering ? 6.0f : 12.0f))
    return Weapon::anvil;
  // A crowd that a bubble would take nothing of is worth a snowman; if a bubble could take the
  // target but one among the crowd bursts bubbles, only while money is plenty.
  if (spare(Weapon::snowman) && haul <= 0 && (!catchable || rich) && !nearBridge(foe) &&
      crowd(foe.seen) >= 3)
    return Weapon::snowman;
  return Weapon::wm;
}

std::optional<Vec2> Arsenal::aim(const Foe& foe, Weapon weapon) const {
  const Aim how = aimFor(weapon);
  // One that has stood a second where it should not is going nowhere.
  const std::optional<Vec2> there =
      foe.stuck > ticksPerSecond ? foe.seen.position : foes_.whereAhead(foe, how.ticks);
  if (!there) return std::nullopt;
  for (const float drop : how.drops) {
    const Vec2 point = *there + Vec2{0, drop * foe.seen.gravityScale};
    if (hands_.canTap(point)) return point;
  }
  return there;
}

Weapon Arsenal::inHand() const {
  const Sight& sight = eyes_.seen();
  return sight.tick >= chosenAt_ ? sight.weapon : chosen_;
}

void Arsenal::chosen(Weapon weapon) {
  chosen_ = weapon;
  chosenAt_ = eyes_.now();
}

void Arsenal::thrown(const Sighting& target, Weapon weapon, Vec2 point) {
  const int now = eyes_.now();
  thrownAt_ = now;
  unchecked_.push_back({now, weapon, point});
  switch (weapon) {
    case Weapon::bubble:
      // Until the eyes show it grown, the next taps could pop it.
      hands_.keepClear(
          {point.x - bubbleReach, point.y - bubbleReach, 2 * bubbleReach, 2 * bubbleReach},
          limits_.sightLag + bubbleTicks);
      for (Foe& caught : foes_.all()) {
        if (inBubbleReach(caught, target) && caught.seen.kind->inBubble == InBubble::caught)
          caught.incoming.push_back({now + bubbleTicks, caught.health(), now});
      }
      return;
    case Weapon::snowman:
      for (Foe& iced : foes_.all()) {
        if (inBlast(iced, target)) iced.icedBy = snowmanBlast(now);
      }
      return;
    default:
      if (Foe* hit = foes_.find(target.who))
        hit->incoming.push_back(
            {now + flightTicks + 1, weapon == Weapon::anvil ? anvilDamage : melonDamage, now});
  }
}

bool Arsenal::taken(const Throw& thrown, const Sight& sight) const {
  const float reach = limits_.tapScatter / sight.levelToScreen.xAxis.x + 2;
  std::vector<float> now, before;
  const auto near = [&](const std::vector<std::pair<Weapon, Vec2>>& weapons,
                        std::vector<float>& at) {
    for (const auto& [weapon, where] : weapons) {
      if (weapon == thrown.weapon && std::abs(where.x - thrown.at.x) <= reach)
        at.push_back(where.y);
    }
  };
  near(sight.weapons, now);
  near(lastWeapons_, before);
  if (thrown.weapon != Weapon::wm && thrown.weapon != Weapon::anvil)
    return now.size() > before.size();
  return !now.empty() && (before.empty() || std::ranges::max(now) > std::ranges::max(before));
}

void Arsenal::check(const Sight& sight) {
  std::erase_if(unchecked_, [&](const Throw& thrown) {
    if (sight.tick <= thrown.tick) return false;
    const int gap = thrown.tick - takenAt_;
    if (taken(thrown, sight)) {
      shortestTaken_ = std::min(shortestTaken_, gap);
      takenAt_ = std::max(takenAt_, thrown.tick);
      return true;
    }
    for (Foe& foe : foes_.all()) {
      std::erase_if(foe.incoming, [&](const Foe::Hit& hit) { return hit.thrownAt == thrown.tick; });
      if (foe.icedBy == snowmanBlast(thrown.tick)) foe.icedBy = -1;
    }
    // Had so short a gap been taken before, something else stood in the way.
    if (gap < shortestTaken_) rhythm_ = std::max(rhythm_, gap + 1);
    return true;
  });
  lastWeapons_ = sight.weapons;
}

}  // namespace pellmire
