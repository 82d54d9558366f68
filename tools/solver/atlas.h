#pragma once

#include <array>
#include <map>
#include <memory>

#include "tools/solver/attempt.h"
#include "tools/solver/dice.h"

namespace pellmire::solver {

/// How to get into a situation.
struct Way {
  std::shared_ptr<const Plan> plan;
  Moment moment;
  int presses = 0;  ///< The jumps, glides and flips that it takes.
  int tries = 0;

  /// High for one that is far ahead, cheap and little tried.
  float promise() const;
};

/// The cheapest way known to each situation in which a player has a choice.
class Atlas {
 public:
  /// Without a parachute there is nothing to choose in the air.
  Atlas(bool parachute, Dice& dice) : parachute_(parachute), dice_(dice) {}

  bool empty() const { return ways_.empty(); }
  bool knowsAsGoodAs(const Plan& plan, const Moment& moment) const;

  void add(const Plan& plan, const Trail& trail);
  /// Drops the ways that follow the plan as far as the tick.
  void forget(const Plan& plan, int tick);

  /// A way to try going on from: mostly a promising one, now and then one far back.
  Way choose();

 private:
  /// Moments that are alike enough to have the same future.
  using Situation = std::array<int, 7>;

  static Situation situationOf(const Moment& moment);

  bool parachute_;
  Dice& dice_;
  std::map<Situation, Way> ways_;
};

}  // namespace pellmire::solver
