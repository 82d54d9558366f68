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

/// Early, late, and by turns one and the other. Presses before the tick `from` stay.
std::array<Plan, 4> clumsyVersions(const Plan& plan, int from, int slack) {
  std::array<Plan, 4> versions{plan, plan, plan, plan};
  int zigzag = slack;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].steers()) zigzag = -zigzag;
    const std::array downs{zigzag, -zigzag, slack, -slack};
    const std::array ups{-zigzag, zigzag, slack, -slack};
    for (std::size_t version = 0; version < versions.size(); ++version) {
      Press& press = versions[version][i];
      if (press.down >= from + slack) press.down += downs[version];
      if (press.up >= from + slack) press.up = std::max(press.down + 1, press.up + ups[version]);
    }
  }
  return versions;
}

class Explorer {
 public:
  Explorer(TimeMachine& game, const Demands& demands, const Expedition& expedition)
      : game_(game), demands_(demands), expedition_(expedition), dice_(expedition.seed) {}

  Lead run(const Lead& known) {
    tryOut(known.plan, start(), known.end.tick);
    while (triesInVain_++ < expedition_.patience && !arrives(best_.end) && !ways_.empty()) {
      if (!(dice_.chance(10) && nudgeBest())) branchOff();
    }
    return best_;
  }

 private:
  int start() const { return expedition_.start; }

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

  /// Moves one of the last presses of the best run a little, if it has any.
  bool nudgeBest() {
    Plan plan = best_.plan;
    std::vector<Press*> recent;
    for (Press& press : plan) {
      if (press.down > start() && press.down < best_.end.tick) recent.push_back(&press);
    }
    if (recent.empty()) return false;
    while (recent.size() > 1 && dice_.chance(35)) recent.pop_back();
    Press& press = *recent.back();
    int shift = dice_.between(1, 4);
    if (dice_.chance(50)) shift = -shift;
    const int ends = press.up - press.down > thumbTicks ? dice_.between(1, 3) : 3;
    if (ends & 1) press.down += shift;
    if (ends & 2) press.up += shift;
    if (press.down < start() || !unhurried(plan)) return false;
    tryOut(plan, start(), best_.end.tick + expedition_.slack + dice_.between(0, 8));
    return true;
  }

  /// The plan is known to hold until the tick `from`, and is followed until the tick `until`.
  void tryOut(Plan plan, int from, int until) {
    Trail trail = game_.play(plan, demands_, from, until);
    improvise(plan, trail);

    Moment end = trail.back();
    if (leads(end)) end = whereClumsinessFails(plan, end);
    std::erase_if(trail, [&](const Moment& moment) { return moment.tick >= end.tick; });
    remember(std::make_shared<const Plan>(plan), trail);
    if (end.failed() && end.progress > best_.obstacle.progress) best_.obstacle = end;
    if (end.fate == Fate::missed && end.progress > best_.miss.progress) best_.miss = end;
    if (!leads(end)) return;
    if (merit(end) > merit(best_.end) + 10) triesInVain_ = 0;
    best_.plan = std::move(plan);
    best_.end = end;
  }

  /// Until the run fails, arrives, or is back on a beaten track.
  void improvise(Plan& plan, Trail& trail) {
    Player player(game_.attempt(), plan, dice_.seed());
    while (game_.attempt().running() && !arrives(game_.now())) {
      player.act();
      const Moment& now = trail.emplace_back(game_.step(plan, demands_));
      if (now.grounded && player.hasMadeItsMoves() && !improves(plan, now)) return;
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
    for (const Moment& moment : trail) {
      if (!(moment.grounded || parachute) || !improves(*plan, moment)) continue;
      ways_[situationOf(moment)] = {plan, moment, pressesUntil(*plan, moment.tick)};
    }
  }

  /// This takes several games, so only a run that would lead is put to it.
  Moment whereClumsinessFails(const Plan& plan, Moment end) {
    if (expedition_.slack == 0) return end;
    const Trail meant = game_.play(plan, {}, start(), end.tick);
    for (const Plan& version : clumsyVersions(plan, start(), expedition_.slack)) {
      const Moment mishap = shadow(version, meant, end.tick);
      if (!mishap.failed()) continue;
      end = meant[static_cast<std::size_t>(mishap.tick - start())];
      end.fate = mishap.fate;
      end.culprit = mishap.culprit;
      forgetWaysBeyond(plan, end.tick);
      if (!leads(end)) break;
    }
    return end;
  }

  /// Plays a clumsy version for as long as it stays with the run that was meant.
  Moment shadow(const Plan& version, const Trail& meant, int untilTick) {
    game_.seek(version, start());
    Moment now = game_.now();
    while (now.fate == Fate::running && now.tick + 1 < untilTick) {
      now = game_.step(version, {});
      const Vec2 off = now.at - meant[static_cast<std::size_t>(now.tick - start())].at;
      if (std::abs(off.x) > 60 || std::abs(off.y) > 200) now.fate = Fate::strayed;
    }
    return now;
  }

  void forgetWaysBeyond(const Plan& plan, int tick) {
    const Plan faulty = cutAt(plan, tick);
    std::erase_if(ways_, [&](const auto& entry) {
      const Way& way = entry.second;
      return way.moment.tick >= tick && cutAt(*way.plan, tick) == faulty;
    });
  }

  TimeMachine& game_;
  const Demands& demands_;
  Expedition expedition_;
  Dice dice_;
  std::map<Situation, Way> ways_;
  Lead best_{.end = {.fate = Fate::blocked, .progress = -1, .foothold = -1}};
  int triesInVain_ = 0;
};

}  // namespace

float merit(const Moment& moment) {
  return moment.foothold + (moment.progress - moment.foothold) / 20;
}

Lead explore(TimeMachine& game, const Lead& known, const Demands& demands,
             const Expedition& expedition) {
  return Explorer(game, demands, expedition).run(known);
}

}  // namespace pellmire::solver
