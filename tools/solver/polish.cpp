#include "tools/solver/polish.h"

#include <algorithm>
#include <map>

namespace pellmire::solver {
namespace {

/// More ticks of leeway than this are worth nothing more.
constexpr int ampleLeeway = 5;
constexpr int widestShift = 2 * ampleLeeway;
/// Ticks after a release within which a change usually shows its harm.
constexpr int horizon = 120;

enum class Verdict { fails, survives, succeeds };

/// Which ends of a press are moved.
struct Grip {
  int down;
  int up;
};

class Polisher {
 public:
  Polisher(TimeMachine& game, Plan plan, const Demands& demands)
      : game_(game), plan_(std::move(plan)), demands_(demands) {}

  Plan run() {
    std::ranges::stable_sort(plan_, {}, &Press::down);
    while (index_ < plan_.size()) {
      if (drop()) continue;
      shorten();
      centre({1, 1});
      if (press().up - press().down > thumbTicks) {
        centre({1, 0});
        centre({0, 1});
      }
      ++index_;
    }
    return plan_;
  }

 private:
  const Press& press() const { return plan_[index_]; }

  /// Before this tick no change to the press in hand has any effect.
  int untouched() const { return std::max(0, press().down - widestShift); }

  Verdict judge(const Plan& plan, int untilTick) {
    if (!unhurried(plan)) return Verdict::fails;
    const Moment end = game_.play(plan, demands_, untouched(), untilTick).back();
    if (!end.failed()) return Verdict::succeeds;
    if (end.fate != Fate::missed) return Verdict::fails;
    const bool dies = game_.play(plan, {}, untouched(), untilTick).back().failed();
    return dies ? Verdict::fails : Verdict::survives;
  }

  bool adopt(const Plan& plan) {
    if (game_.play(plan, demands_, untouched()).back().failed()) return false;
    plan_ = plan;
    return true;
  }

  bool drop() {
    Plan without = plan_;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(index_));
    return adopt(without);
  }

  void shorten() {
    const int spare = press().up - press().down - thumbTicks;
    if (spare > 0 && press().steers()) adopt(shifted({0, 1}, -spare));
  }

  Plan shifted(Grip grip, int ticks) const {
    Plan plan = plan_;
    plan[index_].down += grip.down * ticks;
    plan[index_].up += grip.up * ticks;
    return plan;
  }

  /// Leeway before death counts for more than leeway before a missed pile.
  void centre(Grip grip) {
    std::map<int, Verdict> window{{0, Verdict::succeeds}};
    for (const int way : {-1, 1}) {
      for (int shift = way; std::abs(shift) <= widestShift; shift += way) {
        const Plan plan = shifted(grip, shift);
        if ((window[shift] = judge(plan, press().up + horizon)) == Verdict::fails) break;
      }
    }
    const auto leeway = [&](int shift, Verdict least) {
      int ticks = 0;
      while (ticks <= ampleLeeway && window[shift - ticks] >= least &&
             window[shift + ticks] >= least) {
        ++ticks;
      }
      return ticks;
    };
    std::multimap<int, int, std::greater<>> shiftsByMerit;
    for (int shift = -widestShift; shift <= widestShift; ++shift) {
      if (window[shift] != Verdict::succeeds) continue;
      const int merit = 3 * leeway(shift, Verdict::survives) + leeway(shift, Verdict::succeeds);
      shiftsByMerit.emplace(merit * 2 * widestShift - std::abs(shift), shift);
    }
    for (const auto& [merit, shift] : shiftsByMerit) {
      if (shift == 0 || adopt(shifted(grip, shift))) return;
    }
  }

  TimeMachine& game_;
  Plan plan_;
  const Demands& demands_;
  std::size_t index_ = 0;  ///< Of the press in hand.
};

}  // namespace

Plan polish(TimeMachine& game, Plan plan, const Demands& demands) {
  return Polisher(game, std::move(plan), demands).run();
}

}  // namespace pellmire::solver
