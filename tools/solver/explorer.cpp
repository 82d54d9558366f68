#include "tools/solver/explorer.h"

#include <algorithm>
#include <map>
#include <memory>

#include "tools/solver/dice.h"
#include "tools/solver/player.h"

namespace pellmire::solver {
namespace {

// What a way's promise, measured in progress, loses for each press and each try made from it.
constexpr float pressCost = 40;
constexpr float tryCostOnGround = 6;
constexpr float tryCostInAir = 60;

/// Moments that are alike enough to have the same future.
using Situation = std::array<int, 7>;

Situation situationOf(const Moment& moment) {
  const auto band = [](float value, float width) {
    return static_cast<int>(std::floor(value / width + 0.5f));
  };
  return {band(moment.at.x, 40), band(moment.at.y, 25), band(moment.fallSpeed, 250),
          moment.grounded,       moment.upsideDown,     moment.held(Control::jump),
          moment.turns};
}

/// How to get into a situation.
struct Way {
  std::shared_ptr<const Plan> plan;
  Moment moment;
  int presses = 0;
  int tries = 0;

  float promise() const {
    return moment.progress - pressCost * static_cast<float>(presses) -
           (moment.grounded ? tryCostOnGround : tryCostInAir) * static_cast<float>(tries);
  }
};

/// A run that would lead if the crowd could follow it.
struct Contender {
  Plan plan;
  Moment end;
  Moment fault;
  int nudgesLeft = 40;
};

class Explorer {
 public:
  Explorer(const Section& section, const Expedition& expedition)
      : section_(section), expedition_(expedition), dice_(expedition.seed) {}

  Lead run(const Lead& known) {
    tryOut(known.plan, start(), known.end.tick);
    while (triesInVain_++ < expedition_.patience && !arrives(best_.end) && !ways_.empty()) {
      if (!(dice_.chance(40) && nudgeContender())) branchOff();
    }
    return best_;
  }

 private:
  int start() const { return section_.start; }

  bool arrives(const Moment& end) const {
    return end.fate == Fate::finished || (!end.failed() && end.foothold >= expedition_.goal);
  }
  bool leads(const Moment& end) const { return arrives(end) || merit(end) > merit(best_.end); }

  /// The most promising of a few ways or of many: so some tries go far back.
  Way& chooseWay() {
    const bool grounded = dice_.chance(50);
    std::vector<Way*> pool;
    for (auto& [situation, way] : ways_) {
      if (way.moment.grounded == grounded) pool.push_back(&way);
    }
    if (pool.empty()) return chooseWay();
    Way* chosen = nullptr;
    for (int draws = 1 << dice_.between(0, grounded ? 5 : 7); draws > 0; --draws) {
      Way* drawn = pool[dice_.seed() % pool.size()];
      if (!chosen || drawn->promise() > chosen->promise()) chosen = drawn;
    }
    return *chosen;
  }

  void branchOff() {
    Way& way = chooseWay();
    ++way.tries;
    tryOut(*way.plan, way.moment.tick, way.moment.tick);
  }

  /// Moves one of the presses before the contender's fault a little, if there is any.
  bool nudgeContender() {
    if (!contender_ || contender_->nudgesLeft-- <= 0 || !leads(contender_->end)) {
      contender_.reset();
      return false;
    }
    Plan plan = contender_->plan;
    std::vector<Press*> recent;
    for (Press& press : plan) {
      if (press.down > start() && press.down <= contender_->fault.tick) recent.push_back(&press);
    }
    if (recent.empty()) return false;
    while (recent.size() > 1 && dice_.chance(45)) recent.pop_back();
    Press& press = *recent.back();
    int shift = dice_.between(1, dice_.chance(60) ? 1 : 4);
    if (dice_.chance(50)) shift = -shift;
    const int ends = press.up - press.down > thumbTicks ? dice_.between(1, 3) : 3;
    if (ends & 1) press.down += shift;
    if (ends & 2) press.up += shift;
    if (press.down < start() || !unhurried(plan)) return false;
    tryOut(plan, agreeUntil(plan, contender_->plan, contender_->fault.tick), contender_->end.tick);
    return true;
  }

  /// The plan is known to hold until the tick `from`, and is followed until the tick `until`.
  void tryOut(Plan plan, int from, int until) {
    Trail trail = game_.play(plan, section_.demands, from, until);
    improvise(plan, trail);

    const Moment end = putToCrowd(plan, trail.back());
    if (end.tick < trail.back().tick) contend({plan, trail.back(), end});
    std::erase_if(trail, [&](const Moment& moment) { return moment.tick >= end.tick; });
    remember(std::make_shared<const Plan>(plan), trail);
    if (end.failed() && end.progress > best_.obstacle.progress) best_.obstacle = end;
    if (end.fate == Fate::missed && end.progress > best_.miss.progress) best_.miss = end;
    if (!leads(end)) return;
    if (merit(end) > merit(best_.end) + 10) triesInVain_ = 0;
    best_.plan = std::move(plan);
    best_.end = end;
  }

  void contend(Contender challenger) {
    if (merit(challenger.end) < merit(best_.end) + 50) return;
    if (contender_) {
      const float gain = challenger.fault.progress - contender_->fault.progress;
      if (gain < -10) return;
      if (gain < 30) challenger.nudgesLeft = contender_->nudgesLeft;
    }
    contender_ = std::move(challenger);
  }

  /// Until the run fails, arrives, or is back on a beaten track.
  void improvise(Plan& plan, Trail& trail) {
    Player player(game_.attempt(), plan, dice_.seed());
    while (game_.attempt().running() && !arrives(game_.now())) {
      player.act();
      const Moment& now = trail.emplace_back(game_.step(plan, section_.demands));
      if (now.grounded && !leads(now) && player.hasMadeItsMoves() && !improves(plan, now)) return;
    }
  }

  int pressesUntil(const Plan& plan, int tick) const {
    return static_cast<int>(std::ranges::count_if(
        plan, [&](const Press& press) { return press.steers() && press.down < tick; }));
  }

  bool improves(const Plan& plan, const Moment& moment) const {
    const auto known = ways_.find(situationOf(moment));
    return known == ways_.end() || pressesUntil(plan, moment.tick) < known->second.presses;
  }

  /// Keeps the ways to situations that offer a choice, where they are new or cheaper.
  void remember(const std::shared_ptr<const Plan>& plan, const Trail& trail) {
    const bool parachute = game_.attempt().level().scene.PARACHUTE;
    const bool ousts = dice_.chance(10);  // lest a way that leads nowhere keep its place for ever
    for (const Moment& moment : trail) {
      if (!moment.grounded && !parachute) continue;
      const Way way{plan, moment, pressesUntil(*plan, moment.tick)};
      Way& known = ways_.try_emplace(situationOf(moment), way).first->second;
      if (way.presses < known.presses + (ousts ? 1 : 0)) known = way;
    }
  }

  /// The end of the run as far as the crowd can follow it. That takes many games, so only a run
  /// that would lead is put to it, and only from where it leaves the best.
  Moment putToCrowd(const Plan& plan, Moment end) {
    const int proven = agreeUntil(plan, best_.plan, best_.end.tick) - thumbTicks;
    while (leads(end)) {
      const int last = end.tick - (end.failed() ? 1 : 0);
      const auto fault =
          section_.crowd.fault(plan, std::max(start(), proven), last, section_.standard);
      if (!fault) break;
      end = *fault;
      forgetWaysBeyond(plan, end.tick);
    }
    return end;
  }

  void forgetWaysBeyond(const Plan& plan, int tick) {
    const Plan faulty = cutAt(plan, tick);
    std::erase_if(ways_, [&](const auto& entry) {
      const Way& way = entry.second;
      return way.moment.tick >= tick && cutAt(*way.plan, tick) == faulty;
    });
  }

  const Section& section_;
  TimeMachine& game_ = section_.game;
  Expedition expedition_;
  Dice dice_;
  std::map<Situation, Way> ways_;
  Lead best_{.end = {.fate = Fate::blocked, .progress = -1, .foothold = -1}};
  std::optional<Contender> contender_;
  int triesInVain_ = 0;
};

}  // namespace

float merit(const Moment& moment) {
  return moment.foothold + (moment.progress - moment.foothold) / 20;
}

Lead explore(const Section& section, const Lead& known, const Expedition& expedition) {
  return Explorer(section, expedition).run(known);
}

}  // namespace pellmire::solver
