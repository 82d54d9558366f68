#include "tools/solver/steady.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>

namespace pellmire::solver {
namespace {

/// Seeds that neither the trial nor the tests use, so that the plan is not fitted to theirs.
constexpr std::uint32_t firstSeed = 501;
constexpr std::uint32_t runs = 150;
/// A mishap is blamed on so many of the presses before it: a jump may fail for want of room that
/// an earlier one took.
constexpr int blamed = 3;
/// How many of the presses most to blame are tried in each round.
constexpr std::size_t suspects = 6;
constexpr auto shifts = std::to_array({-1, 1, -2, 2});

struct Verdict {
  int finished = -1;                 ///< Of the jittered runs; -1 for a plan that is not sound.
  std::map<std::size_t, int> blame;  ///< How many runs each press may have lost.

  /// The presses before the mishaps, those of the most mishaps first.
  std::vector<std::size_t> suspected() const {
    std::vector<std::pair<std::size_t, int>> counts(blame.begin(), blame.end());
    std::ranges::stable_sort(counts, std::greater(), &std::pair<std::size_t, int>::second);
    std::vector<std::size_t> presses;
    for (const auto& [press, count] : counts) presses.push_back(press);
    if (presses.size() > suspects) presses.resize(suspects);
    return presses;
  }
};

Verdict judge(TimeMachine& game, const Plan& plan, const std::function<bool(const Plan&)>& sound) {
  Verdict verdict;
  if (!unhurried(plan) || !sound(plan)) return verdict;
  verdict.finished = 0;
  for (std::uint32_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
    const Plan hand = jittered(plan, seed);
    const Moment end = game.play(hand, {}).back();
    if (!end.failed()) {
      ++verdict.finished;
      continue;
    }
    int suspected = 0;
    for (std::size_t press = hand.size(); press-- > 0 && suspected < blamed;) {
      if (hand[press].down > end.tick) continue;
      ++verdict.blame[press];
      ++suspected;
    }
  }
  return verdict;
}

/// Moves one of the suspects, or one end of a longer press, if more runs get through then.
bool improve(TimeMachine& game, Plan& plan, Verdict& best,
             const std::function<bool(const Plan&)>& sound, std::ostream& log) {
  for (const std::size_t press : best.suspected()) {
    for (const Grip grip : grips) {
      for (const int shift : shifts) {
        Plan moved = plan;
        moved[press].shift(grip, shift);
        Verdict verdict = judge(game, moved, sound);
        if (verdict.finished <= best.finished) continue;
        log << fmt::format("  press {} moved by {}{}: {} of {}", press, shift,
                           grip.down ? grip.up ? "" : " at its start" : " at its end",
                           verdict.finished, runs)
            << std::endl;
        plan = std::move(moved);
        best = std::move(verdict);
        return true;
      }
      if (plan[press].isTap()) break;
    }
  }
  return false;
}

}  // namespace

Plan steady(TimeMachine& game, Plan plan, const std::function<bool(const Plan&)>& sound,
            std::ostream& log) {
  Verdict best = judge(game, plan, sound);
  log << fmt::format("steadying: {} of {} jittered runs finish", best.finished, runs) << std::endl;
  while (best.finished >= 0 && best.finished < static_cast<int>(runs) &&
         improve(game, plan, best, sound, log))
    continue;
  return plan;
}

}  // namespace pellmire::solver
