#include "tools/solver/search.h"

#include <algorithm>
#include <ostream>

#include "tools/solver/dice.h"

namespace pellmire::solver {
namespace {

/// How much further each expedition should come.
constexpr float stride = 1200;

struct Tactic {
  float runUp;  ///< How far before the best foothold so far it begins.
  int slack;
  int patience;
};

/// Tried in turn until one gets further.
constexpr auto tactics = std::to_array<Tactic>(
    {{600, 2, 400}, {700, 1, 1000}, {1500, 1, 2000}, {900, 0, 3000}, {3000, 0, 8000}});

class Search {
 public:
  Search(TimeMachine& game, Demands& demands, const SearchOptions& options, std::ostream& log)
      : game_(game), demands_(demands), effort_(options.effort), dice_(options.seed), log_(log) {}

  Lead run() {
    while (end().fate != Fate::finished && (advance() || giveUpItem())) continue;
    return best_;
  }

 private:
  const Moment& end() const { return best_.end; }

  bool advance() {
    for (const Tactic& tactic : tactics) {
      const Lead lead = explore(game_, best_, demands_, expeditionFor(tactic));
      const float gain = merit(lead.end) - merit(end());
      const bool further = lead.end.fate == Fate::finished || gain > 30;
      if (further || gain >= 0) best_ = lead;
      best_.obstacle = lead.obstacle;
      best_.miss = lead.miss;
      if (further) return true;
      log_ << "  slack " << tactic.slack << ": " << describe(lead.obstacle) << std::endl;
    }
    return false;
  }

  Expedition expeditionFor(const Tactic& tactic) {
    const Trail trail = game_.play(best_.plan, {}, 0, end().tick);
    const float from = end().foothold - tactic.runUp;
    return {.start = std::ranges::lower_bound(trail, from, {}, &Moment::progress)->tick,
            .goal = end().foothold + stride,
            .slack = tactic.slack,
            .patience = tactic.patience * effort_,
            .seed = dice_.seed()};
  }

  bool giveUpItem() {
    const Moment& miss = best_.miss;
    const Waiver waiver{miss.culprit.at, miss.turns};
    std::vector<Waiver>& waivers = demands_.waivers;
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
  Dice dice_;
  std::ostream& log_;
  Lead best_;
};

}  // namespace

Lead search(TimeMachine& game, Demands& demands, const SearchOptions& options, std::ostream& log) {
  return Search(game, demands, options, log).run();
}

}  // namespace pellmire::solver
