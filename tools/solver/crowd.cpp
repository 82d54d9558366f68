/*
 * Plays a plan with 32 differently mistimed hands and compares their runs, tick by tick, with the
 * run of the plan itself. A hand is just a seed and a starting tick, from which its version of a
 * plan is worked out anew whenever it is needed. `muster` comes before work on a stretch and lets
 * hands that are already lost rejoin the plan, and `fault` then looks for the tick at which too
 * many fail. Both move the one shared game about, so what is needed of the plan's own run is
 * copied first.
 */
#include "tools/solver/crowd.h"

#include <algorithm>
#include <span>

#include "tools/solver/dice.h"

namespace pellmire::solver {
namespace {

/// A runner that is further than this from where it should be has taken another way.
constexpr Vec2 astray{70, 200};

bool isAstray(Vec2 offset) {
  return std::abs(offset.x) > astray.x || std::abs(offset.y) > astray.y;
}

}  // namespace

Plan Crowd::Hand::version(Plan plan) const {
  Dice dice(seed);
  for (Press& press : plan) {
    for (int* tick : {&press.down, &press.up}) {
      // Drawn even for ticks that stay unchanged, so that later presses get the same errors
      // whatever `since` is.
      const int error = dice.between(1, handSpread) * (dice.chance(50) ? 1 : -1);
      if (*tick > since) *tick += error;
    }
  }
  return plan;
}

Crowd::Crowd(TimeMachine& game, std::uint32_t seed) : game_(game) {
  Dice dice(seed);
  for (int i = 0; i < size; ++i) hands_.push_back({dice.seed()});
}

void Crowd::muster(const Plan& plan, int tick) {
  game_.seek(plan, tick);
  const Vec2 meant = game_.now().at;
  for (Hand& hand : hands_) {
    game_.seek(hand.version(plan), tick);
    // With `since` at this tick, the hand's version equals the plan up to here, which puts it back
    // on the plan's own run. Hands that have kept up retain their earlier errors.
    if (game_.now().failed() || isAstray(game_.now().at - meant)) hand.since = tick;
  }
}

std::optional<Moment> Crowd::fault(const Plan& plan, int from, int until,
                                   const Standard& standard) {
  // So many losses can never be exceeded, so no game need be played.
  if (standard.losses >= size) return std::nullopt;
  const Trail meant = game_.play(plan, {}, std::max(0, from - 1), until);
  std::vector<Moment> mishaps;
  for (auto hand = hands_.begin(); hand != hands_.end(); ++hand) {
    const std::optional<Moment> lost = mishap(hand->version(plan), meant, standard.stray);
    if (!lost) continue;
    // Brings the failed hand to the front, so that the next plan meets the likeliest failures
    // first and can be turned down after few games. The hands before it move back one place, so
    // the iterator now stands on one already tried and the loop goes on correctly.
    std::rotate(hands_.begin(), hand, hand + 1);
    mishaps.push_back(*lost);
    // With two losses allowed, mishaps at ticks 310, 290 and 350 give 350, since before that tick
    // only two of the three had failed.
    if (std::ssize(mishaps) > standard.losses) return std::ranges::max(mishaps, {}, &Moment::tick);
  }
  return std::nullopt;
}

std::optional<Moment> Crowd::mishap(const Plan& version, const Trail& meant, float stray) {
  game_.seek(version, meant.front().tick);
  if (game_.now().fate == Fate::finished) return std::nullopt;
  // How far the hand is ahead of the plan along x, as of the last tick at which the plan's runner
  // was grounded.
  float lead = game_.now().at.x - meant.front().at.x;
  for (Moment moment : std::span(meant).subspan(1)) {
    // A run that failed before this stretch is not stepped further, and is reported at the first
    // tick compared.
    const Moment& now = game_.attempt().running() ? game_.step(version, {}) : game_.now();
    const Vec2 offset = now.at - moment.at;
    const bool strays = isAstray(offset) || (moment.grounded && std::abs(offset.x - lead) > stray);
    // Updated only after the comparison, so `stray` limits what one flight adds. With a lead of 12
    // and a stray of 20, landing 40 ahead is a gain of 28 and too much, while landing 25 ahead
    // passes and becomes the new lead.
    if (moment.grounded) lead = offset.x;
    if (now.fate == Fate::finished) break;
    if (!now.failed() && !strays) continue;
    // The moment returned keeps the tick and place of the plan's own run and takes only fate and
    // culprit from the hand's.
    moment.fate = now.failed() ? now.fate : Fate::strayed;
    moment.culprit = now.culprit;
    return moment;
  }
  return std::nullopt;
}

}  // namespace pellmire::solver
