#pragma once

#include <optional>
#include <vector>

#include "tools/bot/forecast.h"
#include "tools/bot/sight.h"

namespace pellmire {

/// What the bot took in of the level at its opening, when the camera glided over it.
struct Layout {
  Vec2 hatch;
  Vec2 camp;
  float campFacing = 1;
  float campFloor = 0;  ///< The height of the ground that the camp stands on.

  Layout() = default;
  /// Throws if the opening showed no hatch or no camp.
  explicit Layout(const Memory& seen);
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
  int stuck = 0;     ///< Sights in a row that showed it about where it stood at the first of them.
  Vec2 stood;        ///< Where it stood at the first of them.
  int icedBy = -1;   ///< When a snowman put in its way should have frozen it.
  std::vector<Hit> incoming;

  /// What is left of it once everything in the air has hit.
  float health() const {
    float left = seen.health;
    for (const Hit& hit : incoming) left -= hit.damage;
    return left;
  }
};

/// The monsters that the bot has seen, what it has done to each, and where each is going.
class Foes {
 public:
  explicit Foes(const Eyes& eyes) : eyes_(eyes), forecast_(eyes) {}

  /// Takes in the layout, once the opening has shown it.
  void learnLayout() { layout_ = Layout(eyes_.memory()); }
  const Layout& layout() const { return layout_; }

  /// Takes in a sight that the eyes hand on.
  void see(const Sight& sight);

  std::vector<Foe>& all() { return foes_; }
  const std::vector<Foe>& all() const { return foes_; }
  Foe* find(int who);
  /// The worst threat first.
  void sortByThreat();

  /// How far along it will be by the time it could be killed, the more so the more health it has.
  float threat(const Foe& foe) const;
  /// Where it should be so many ticks from now, unless a leap, a throw or a choice lies on the way.
  std::optional<Vec2> whereAhead(const Foe& foe, int ticks) const;
  /// Where it should be now, or else where it was seen last.
  Vec2 whereNow(const Foe& foe) const { return whereAhead(foe, 0).value_or(foe.seen.position); }

 private:
  /// The foe as it stands after its last step, or a new one.
  Foe known(const Sighting& monster, float pixel);
  /// How far it has still to walk into the camp, if it is on its way there along the ground.
  std::optional<float> lastStretch(const Sighting& monster) const;

  const Eyes& eyes_;
  Forecast forecast_;
  Layout layout_;
  std::vector<Foe> foes_;
};

}  // namespace pellmire
