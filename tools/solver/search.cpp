/*
 * Extends the best run so far, one expedition at a time, until it finishes or is stuck. Each
 * expedition starts some way before the last foothold, explores from there under a tactic's
 * standard and, if it gains enough, is polished and becomes the new best. When no tactic gains,
 * the item that was missed may be waived. The waivers go into the caller's demands, which each
 * section refers to, so the next expedition already does without the item.
 */
#include "tools/solver/search.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

#include "tools/solver/dice.h"
#include "tools/solver/polish.h"

namespace pellmire::solver {
namespace {

/// How much further each expedition should come.
constexpr float stride = 1200;
/// Less than this is not worth a lower standard.
constexpr float leastGain = 60;

struct Tactic {
  float runUp;  ///< How far before the best foothold so far it begins.
  Crowd::Standard standard;
  int patience;
};

/// Tried in turn until one gets further.
constexpr auto tactics = std::to_array<Tactic>({
    {700, {.losses = 0, .stray = 12}, 1000},
    {1400, {.losses = 0, .stray = 24}, 2000},
    {1000, {.losses = 2, .stray = 40}, 1500},
    {1000, {.losses = 8, .stray = 70}, 1000},
    {900, {.losses = Crowd::size}, 3000},
    {3000, {.losses = Crowd::size}, 8000},
});

class Search {
 public:
  Search(TimeMachine& game, Demands& demands, const SearchOptions& options, std::ostream& log)
      : game_(game),
        demands_(demands),
        effort_(options.effort),
        dice_(options.seed),
        crowd_(game, dice_.seed()),
        log_(log) {}

  // After a waiver the tactics are tried again from the first. If nothing advances and there is
  // nothing new to waive, the unfinished best is returned.
  Lead run() {
    while (end().fate != Fate::finished && (advance() || giveUpItem())) continue;
    return best_;
  }

 private:
  const Moment& end() const { return best_.end; }

  bool advance() {
    return std::ranges::any_of(tactics, [&](const Tactic& tactic) { return advance(tactic); });
  }

  bool advance(const Tactic& tactic) {
    const Section section{game_, crowd_, demands_, tactic.standard, tickBefore(tactic.runUp)};
    crowd_.muster(best_.plan, section.start);
    Lead lead = explore(section, best_,
                        {.goal = end().foothold + stride,
                         .patience = tactic.patience * effort_,
                         .seed = dice_.seed()});
    // Finishing counts whatever the merit; otherwise a best of 1000 has to be beaten by at least
    // 1060.
    const bool gains =
        lead.end.fate == Fate::finished || merit(lead.end) >= merit(end()) + leastGain;
    log_ << fmt::format("  {} {} of {} unsteady hands: {}",
                        gains ? "on, risking" : "no way risking", tactic.standard.losses,
                        Crowd::size, describe(lead.end))
         << std::endl;
    if (!gains) {
      // Each failing tactic overwrites these, so `giveUpItem()` judges by the last one tried.
      best_.obstacle = lead.obstacle;
      best_.miss = lead.miss;
      return false;
    }
    lead.plan = polish(section, lead.plan, lead.end.soundUntil());
    best_ = lead;
    return true;
  }

  /// When the best run is that far from its last foothold.
  int tickBefore(float distance) {
    // With a foothold of 5000 and a distance of 700, this finds the first moment whose progress is
    // at least 4300. A distance longer than the run so far gives the trail's first moment. The
    // binary search needs the trail to be in order of progress.
    const Trail trail = game_.play(best_.plan, {}, 0, end().tick);
    return std::ranges::lower_bound(trail, end().foothold - distance, {}, &Moment::progress)->tick;
  }

  bool giveUpItem() {
    const Moment& miss = best_.miss;
    const Waiver waiver{miss.culprit.at, miss.turns};
    std::vector<Waiver>& waivers = demands_.waivers;
    // Only a miss at or past the foothold is what holds the search up. Waiving the same item twice
    // would change nothing, yet keep `run()` going.
    const bool goesOn = miss.progress >= end().foothold && miss.fate == Fate::missed &&
                        std::ranges::count(waivers, waiver) == 0;
    log_ << (goesOn ? "GOING ON WITHOUT IT: " + describe(miss)
                    : "STUCK: " + describe(end()) + "; at the furthest " + describe(best_.obstacle))
         << std::endl;
    if (goesOn) waivers.push_back(waiver);
    return goesOn;
  }

  TimeMachine& game_;
  Demands& demands_;
  int effort_;
  // Declared before `crowd_`, whose initialiser draws a seed from it.
  Dice dice_;
  Crowd crowd_;
  std::ostream& log_;
  Lead best_;
};

}  // namespace

Lead search(TimeMachine& game, Demands& demands, const SearchOptions& options, std::ostream& log) {
  return Search(game, demands, options, log).run();
}

}  // namespace pellmire::solver
