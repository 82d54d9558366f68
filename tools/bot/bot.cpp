#include "tools/bot/bot.h"

#include <algorithm>
#include <stdexcept>

#include "core/objects/furniture.h"
#include "engine/clock.h"
#include "tools/bot/forecast.h"
#include "tools/bot/hands.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

/// From the tap until a thrown weapon hits.
constexpr int flightTicks = 21;
constexpr int longestLevel = 15 * 60 * ticksPerSecond;

/// A monster that the bot keeps an eye on.
struct Foe {
  struct Hit {
    int tick;
    float damage;
  };

  Handle<Monster> monster;
  float walked = 0;  ///< Since the hatch.
  std::vector<Hit> incoming;

  /// What is left of it once everything in the air has hit.
  float health() const {
    float left = monster->physic == Physic::walking ? monster->health : 0;
    for (const Hit& hit : incoming) left -= hit.damage;
    return left;
  }
};

class Bot {
 public:
  explicit Bot(Driver& driver)
      : level_(driver.level()), forecast_(level_), hands_(driver, [this] { watch(); }) {}

  void play() {
    hands_.zoomOut();
    while (level_.scene.PAUSE != Play::over) {
      if (tick_ > longestLevel) throw std::runtime_error("the level does not end");
      if (!attackWorstFoe()) hands_.wait();
    }
  }

 private:
  void watch() {
    ++tick_;
    for (Foe& foe : foes_) {
      if (!foe.monster) continue;
      foe.walked +=
          foe.monster->speed + std::abs(foe.monster->body()->velocity().x) / ticksPerSecond;
      std::erase_if(foe.incoming, [&](const Foe::Hit& hit) { return hit.tick <= tick_; });
    }
    level_.MonsterGroup->forEach([&](Node& object) {
      if (object.name == Name::monster) notice(object.as<Monster>());
    });
  }

  void notice(Monster& monster) {
    const auto isIt = [&](const Foe& foe) { return foe.monster.get() == &monster; };
    if (std::ranges::any_of(foes_, isIt)) return;
    Foe seen{monster};
    // One that is summoned starts as far along as its summoner.
    for (const Foe& foe : foes_) {
      if (foe.monster && foe.monster->is(Kind::anubis) &&
          distance(foe.monster->position(), monster.position()) < 40) {
        seen.walked = foe.walked;
      }
    }
    foes_.push_back(seen);
  }

  /// How far along it will be by the time it could be killed.
  float threat(const Foe& foe) const {
    const Monster& monster = *foe.monster;
    const Vec2 toCamp = level_.Exit->position() - monster.position();
    const bool lastStretch = std::abs(toCamp.y) < 120 && toCamp.x * monster.facing() > 0 &&
                             toCamp.x * level_.Exit->xScale < 0 && std::abs(toCamp.x) < 600;
    const float breeding = monster.is(Kind::anubis) ? 600 : 0;
    return foe.walked + monster.speed * 200 + breeding +
           (lastStretch ? 3000 - std::abs(toCamp.x) : 0);
  }

  bool available(Weapon weapon) const {
    return static_cast<std::size_t>(weapon) <= level_.UIweapon->children().size() &&
           level_.affords(weapon);
  }

  /// The health that a bubble on this monster would carry off; none if it would burst.
  float bubbleHaul(const Monster& target) const {
    float haul = 0;
    for (const Foe& foe : foes_) {
      if (!foe.monster || foe.monster->frozen() ||
          distance(foe.monster->position(), target.position()) > 90)
        continue;
      if (foe.monster->kind.inBubble == InBubble::bursts) return 0;
      if (foe.monster->kind.inBubble == InBubble::caught) haul += std::max(foe.health(), 0.0f);
    }
    return haul;
  }

  Weapon weaponFor(const Foe& foe) const {
    const Monster& monster = *foe.monster;
    const bool rich = level_.scene.GAVNO >= 90;
    const bool catchable = monster.kind.inBubble == InBubble::caught && !monster.frozen();
    if (available(Weapon::bubble) && catchable && bubbleHaul(monster) > (rich ? 4.0f : 7.0f))
      return Weapon::bubble;
    if (available(Weapon::anvil) && foe.health() > (rich ? 6.0f : 12.0f)) return Weapon::anvil;
    return Weapon::wm;
  }

  /// Where to tap: low on the body, where it is widest, unless something covers that.
  std::optional<Vec2> aim(const Monster& monster, Weapon weapon) const {
    const std::optional<Vec2> there =
        forecast_.position(monster, weapon == Weapon::bubble ? 1 : flightTicks);
    if (!there) return std::nullopt;
    for (const float drop : {20.0f, 0.0f, -25.0f}) {
      const Vec2 point = *there + Vec2{0, drop * monster.gravityScale()};
      if (hands_.canTap(point)) return point;
    }
    return there;
  }

  /// Returns whether it has spent any time.
  bool attackWorstFoe() {
    std::erase_if(foes_, [](const Foe& foe) { return !foe.monster; });
    std::ranges::stable_sort(foes_, std::greater{}, [&](const Foe& foe) { return threat(foe); });
    for (std::size_t i = 0; i < foes_.size(); ++i) {
      if (foes_[i].health() > 0 && attack(i)) return true;
    }
    return false;
  }

  /// By index, since the list grows while time passes.
  bool attack(std::size_t foe) {
    const Handle<Monster> monster = foes_[foe].monster;
    const Weapon weapon = weaponFor(foes_[foe]);
    std::optional<Vec2> point = aim(*monster, weapon);
    if (!point) return false;
    const int startTick = tick_;
    if (!hands_.canTap(*point)) hands_.panTo(*point);
    if (level_.scene.object != weapon) hands_.choose(weapon);
    hands_.wait(level_.scene.NO_SHOOT);

    point = monster ? aim(*monster, weapon) : std::nullopt;
    if (!point || !hands_.canTap(*point) || !level_.running()) return tick_ > startTick;
    hands_.tap(*point);
    if (weapon != Weapon::bubble) {
      foes_[foe].incoming.push_back(
          {tick_ + flightTicks + 1, weapon == Weapon::anvil ? 20.0f : 2.0f});
    }
    hands_.wait(2);
    return true;
  }

  const Level& level_;
  Forecast forecast_;
  Hands hands_;
  std::vector<Foe> foes_;
  int tick_ = 0;
};

}  // namespace

Cup playLevel(Driver& driver) {
  startLevel(driver);
  Bot(driver).play();
  const Level& level = driver.level();
  driver.until([&] { return level.btnNext->visible && level.btnNext->alpha == 1; });
  return static_cast<Cup>(level.Kubok->frame());
}

}  // namespace pellmire
