#include "tools/solver/explorer.h"

#include <algorithm>
#include <optional>

#include "tools/solver/atlas.h"
#include "tools/solver/player.h"

namespace pellmire::solver {
namespace {

/// A run that would lead if the crowd could follow it.
struct Contender {
  Plan plan;
  Moment end;
  Moment fault;
  int nudgesLeft = 40;
};

/// Moves a tap by a tick or a few; of a longer press, either end or both.
void nudge(Press& press, Dice& dice) {
  int shift = dice.between(1, dice.chance(60) ? 1 : 4);
  if (dice.chance(50)) shift = -shift;
  const Grip grip = grips[press.isTap() ? 0 : static_cast<std::size_t>(dice.between(0, 2))];
  press.shift(grip, shift);
}

class Explorer {
 public:
  Explorer(const Section& section, const Expedition& expedition)
      : section_(section), expedition_(expedition), dice_(expedition.seed) {}

  Lead run(const Lead& known) {
    tryOut(known.plan, start(), known.end.tick);
    while (triesInVain_++ < expedition_.patience && !arrives(best_.end) && !atlas_.empty()) {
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

  void branchOff() {
    const Way way = atlas_.choose();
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
    nudge(press, dice_);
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
    atlas_.add(plan, trail);
    if (end.failed() && end.progress > best_.obstacle.progress) best_.obstacle = end;
    if (end.fate == Fate::missed && end.progress > best_.miss.progress) best_.miss = end;
    if (!leads(end)) return;
    if (merit(end) > merit(best_.end) + 10) triesInVain_ = 0;
    best_.plan = std::move(plan);
    best_.end = end;
  }

  /// One that the crowd follows clearly further gets a fresh supply of nudges.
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
      const bool idles = now.grounded && player.hasMadeItsMoves();
      if (idles && !leads(now) && atlas_.knowsAsGoodAs(plan, now)) return;
    }
  }

  /// The end of the run as far as the crowd can follow it. That takes many games, so only a run
  /// that would lead is put to it, and only from where it leaves the best.
  Moment putToCrowd(const Plan& plan, Moment end) {
    const int proven = agreeUntil(plan, best_.plan, best_.end.tick) - thumbTicks;
    while (leads(end)) {
      const auto fault = section_.crowd.fault(plan, std::max(start(), proven), end.soundUntil(),
                                              section_.standard);
      if (!fault) break;
      end = *fault;
      atlas_.forget(plan, end.tick);
    }
    return end;
  }

  const Section& section_;
  TimeMachine& game_ = section_.game;
  Expedition expedition_;
  Dice dice_;
  Atlas atlas_{game_.attempt().level().scene.PARACHUTE, dice_};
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
