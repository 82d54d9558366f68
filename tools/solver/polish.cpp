#include "tools/solver/polish.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>

namespace pellmire::solver {
namespace {

/// More ticks of leeway than this are worth nothing more.
constexpr int ampleLeeway = 4;
constexpr int widestShift = 2 * ampleLeeway;
/// A press that is released later than this before the end has not shown what it is good for.
constexpr int settling = 10;
/// The most ticks that a jump gains over running.
constexpr int longestDelay = 14;

enum class Verdict { fails, survives, succeeds };

/// What comes of each shift of a press; one that has not been tried fails.
using Window = std::map<int, Verdict>;

/// For how many ticks to both sides of the shift the verdict is at least that good.
int leeway(const Window& window, int shift, Verdict least) {
  const auto good = [&](int at) { return window.contains(at) && window.at(at) >= least; };
  int ticks = 0;
  while (ticks <= ampleLeeway && good(shift - ticks) && good(shift + ticks)) ++ticks;
  return ticks;
}

/// Those that succeed, the best first. Leeway before death counts for more than leeway before a
/// missed pile.
std::vector<int> bestShifts(const Window& window) {
  std::vector<int> shifts;
  for (const auto& [shift, verdict] : window) {
    if (verdict == Verdict::succeeds) shifts.push_back(shift);
  }
  std::ranges::sort(shifts, std::greater(), [&](int shift) {
    const int room =
        3 * leeway(window, shift, Verdict::survives) + leeway(window, shift, Verdict::succeeds);
    return std::tuple(room, -std::abs(shift), shift);
  });
  return shifts;
}

class Polisher {
 public:
  Polisher(const Section& section, Plan plan, int until)
      : section_(section), plan_(std::move(plan)), until_(until) {}

  Plan run() {
    while (index_ < plan_.size() && press().down < section_.start) ++index_;
    while (index_ < plan_.size() && press().up + settling < until_) {
      if (drop()) continue;
      shorten();
      for (const Grip grip : grips) {
        centre(grip);
        if (press().isTap()) break;
      }
      ++index_;
    }
    return plan_;
  }

 private:
  const Press& press() const { return plan_[index_]; }

  /// Before this tick no change to the press in hand has any effect.
  int untouched() const { return std::max(0, press().down - widestShift); }

  Moment endOf(const Plan& plan, const Demands& demands) const {
    const int until = end_.fate == Fate::finished ? forEver : until_;
    return section_.game.play(plan, demands, untouched(), until).back();
  }

  Verdict judge(const Plan& plan) const {
    if (!unhurried(plan)) return Verdict::fails;
    const Moment end = endOf(plan, section_.demands);
    if (comesOutRight(end)) return Verdict::succeeds;
    const bool survives = end.fate == Fate::missed && comesOutRight(endOf(plan, {}));
    return survives ? Verdict::survives : Verdict::fails;
  }

  /// What follows the section must be able to go on from there.
  bool comesOutRight(const Moment& end) const {
    if (end.fate != Fate::running) return end.fate == Fate::finished;
    return end_.fate == Fate::running && end.upsideDown == end_.upsideDown &&
           distance(end.at, end_.at) < 40;
  }

  bool adopt(const Plan& plan) {
    if (judge(plan) != Verdict::succeeds) return false;
    if (section_.crowd.fault(plan, untouched(), until_, section_.standard)) return false;
    plan_ = plan;
    return true;
  }

  /// A jump is faster than running, so without it all that follows may have to come later.
  bool drop() {
    const int until = until_;
    Plan without = plan_;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(index_));
    for (; until_ <= until + longestDelay; ++until_) {
      if (adopt(without)) return true;
      for (Press& later : std::span(without).subspan(index_)) later.shift(grips.front(), 1);
    }
    until_ = until;
    return false;
  }

  void shorten() {
    const int spare = press().up - press().down - steadyTicks;
    if (spare > 0 && press().steers()) adopt(shifted({.down = false, .up = true}, -spare));
  }

  Plan shifted(Grip grip, int ticks) const {
    Plan plan = plan_;
    plan[index_].shift(grip, ticks);
    return plan;
  }

  Window windowOf(Grip grip) const {
    Window window{{0, Verdict::succeeds}};
    for (const int way : {-1, 1}) {
      for (int shift = way; std::abs(shift) <= widestShift; shift += way) {
        window[shift] = judge(shifted(grip, shift));
        if (window[shift] == Verdict::fails) break;
      }
    }
    return window;
  }

  void centre(Grip grip) {
    for (const int shift : bestShifts(windowOf(grip))) {
      if (shift == 0 || adopt(shifted(grip, shift))) return;
    }
  }

  const Section& section_;
  Plan plan_;
  int until_;
  Moment end_ = section_.game.play(plan_, {}, section_.start, until_).back();
  std::size_t index_ = 0;  ///< Of the press in hand.
};

}  // namespace

Plan polish(const Section& section, Plan plan, int until) {
  return Polisher(section, std::move(plan), until).run();
}

}  // namespace pellmire::solver
