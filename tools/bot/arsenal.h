#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "tools/bot/foes.h"
#include "tools/bot/hands.h"

namespace pellmire {

/// Which weapon to use on a monster and where to put it, as far as the money, the cool-down that
/// the game has been seen to keep and what is already on its way allow.
class Arsenal {
 public:
  Arsenal(const Eyes& eyes, Foes& foes, Hands& hands, const Limits& limits)
      : eyes_(eyes), foes_(foes), hands_(hands), limits_(limits) {}

  Weapon weaponFor(const Foe& foe) const;
  /// Where to tap, unless something covers that.
  std::optional<Vec2> aim(const Foe& foe, Weapon weapon) const;

  /// The weapon that the last sight shows chosen, or the one chosen since.
  Weapon inHand() const;
  /// Notes that the weapon's button has been tapped.
  void chosen(Weapon weapon);

  /// Whether the game would take a throw by now, as far as the bot has learnt.
  bool mayThrow() const { return eyes_.now() - thrownAt_ >= rhythm_; }
  /// Notes a tap that should throw the weapon at the point, and what it will do to the target and
  /// those about it before the eyes can show it.
  void thrown(const Sighting& target, Weapon weapon, Vec2 point);
  /// Learns from the first sight after each throw whether the game took it. One that it did not
  /// take does nothing, and if it came sooner after the last that it took than any yet taken,
  /// throws must be further apart.
  void check(const Sight& sight);

 private:
  /// A tap that should have thrown or put down a weapon.
  struct Throw {
    int tick;
    Weapon weapon;
    Vec2 at;
  };

  bool available(Weapon weapon) const;
  /// The health that a bubble on this monster would carry off; none if it would burst.
  float bubbleHaul(const Sighting& target) const;
  /// Whether a blast on the target would reach the foe, and freeze it if it is not so already.
  bool inBlast(const Foe& foe, const Sighting& target) const;
  /// How many that a blast on the target would reach, itself included.
  int crowd(const Sighting& target) const;
  /// Whether the bridge is level with the camp's ground and near it, so that monsters walk off it
  /// into the camp; broken, it would send them a longer way.
  bool intoCamp(const Rect& bridge) const;
  /// Whether a snowman put in the foe's way could break a bridge that was seen built, other than
  /// one into the camp, whose fall may open a shorter way to the camp: whether the foe, or where it
  /// is put, is near the bridge or above it, since a snowman falls and one that is hit tumbles.
  bool nearBridge(const Foe& foe) const;
  /// Whether a strong monster that no bubble takes is about, which an anvil would serve best.
  bool anvilWanted() const;
  /// Whether the weapon can be bought, and still leaves the money for an anvil if one is wanted.
  bool spare(Weapon weapon) const;
  /// Whether the sight shows a weapon of the kind where the throw put it that was not there
  /// before: one thrown lower than any before it, since it rises from the screen's bottom as the
  /// last one hits and goes; one put down, one more than before.
  bool taken(const Throw& thrown, const Sight& sight) const;

  const Eyes& eyes_;
  Foes& foes_;
  Hands& hands_;
  Limits limits_;
  Weapon chosen_ = Weapon::wm;
  int chosenAt_ = -1;
  int thrownAt_ = -ticksPerSecond;
  /// The least ticks between throws that the game has been seen to take; learnt by play.
  int rhythm_ = 0;
  int takenAt_ = -ticksPerSecond;
  int shortestTaken_ = ticksPerSecond;  ///< Between two throws that the game took.
  std::vector<Throw> unchecked_;
  std::vector<std::pair<Weapon, Vec2>> lastWeapons_;  ///< In the sight before.
};

}  // namespace pellmire
