#include "tools/solver/steady.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>

#include "tools/solver/hands.h"

namespace pellmire::solver {
namespace {

/// Seeds that neither the trial nor the tests use, so that the plan is not fitted to theirs.
constexpr std::uint32_t firstSeed = 501;
/// Runs with hands two ticks off; each other unsteady hand gets a third as many. Every hand weighs
/// as much in all, so a steady one that fails costs as much as all its runs would.
constexpr std::uint32_t runs = 150;
/// A mishap is blamed on so many of the presses before it: a jump may fail for want of room that
/// an earlier one took.
constexpr int blamed = 3;
/// How many of the presses most to blame are tried in each round.
constexpr std::size_t suspects = 6;
constexpr auto shifts = std::to_array({-1, 1, -2, 2});
/// How far a press is moved at most to find the edges of its window.
constexpr int reach = 12;

std::uint32_t runsOf(const Hand& hand) {
  return hand.runs(hand.name == twoTicksOff.name ? runs : runs / 3);
}

/// What a steady hand's failed run can earn at most, as a share of a finished one's weight: enough
/// to choose between moves that are otherwise about as good, not to trade many finished runs.
constexpr double partCredit = 0.2;

/// The most that `Verdict::score` can be.
constexpr double fullScore = runs * hands.size();

struct Verdict {
  /// Runs that finish, each weighted by its hand, and a steady hand's failed run by how far it
  /// got, since it fails at one place after another as they are mended; -1 if not sound.
  double score = -1;
  std::string tally;                 ///< How each hand fares.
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

Verdict judge(TimeMachine& game, const Plan& plan, const Soundness& sound) {
  Verdict verdict;
  if (!unhurried(plan) || !sound(plan, true)) return verdict;
  verdict.score = 0;
  const float whole = game.play(plan, {}).back().progress;
  for (const Hand& hand : hands) {
    const std::uint32_t handRuns = runsOf(hand);
    const int weight = static_cast<int>(runs / handRuns);
    int finished = 0;
    for (std::uint32_t seed = firstSeed; seed < firstSeed + handRuns; ++seed) {
      const Plan played = hand.play(plan, seed);
      const Moment end = game.play(played, {}).back();
      if (!end.failed()) {
        ++finished;
        continue;
      }
      if (hand.steady()) verdict.score += weight * partCredit * end.progress / whole;
      int suspected = 0;
      for (std::size_t press = played.size(); press-- > 0 && suspected < blamed;) {
        if (played[press].down > end.tick) continue;
        verdict.blame[press] += weight;
        ++suspected;
      }
    }
    verdict.score += finished * weight;
    verdict.tally += fmt::format("{}{} {} of {}", verdict.tally.empty() ? "" : ", ", hand.name,
                                 finished, handRuns);
  }
  return verdict;
}

std::string summary(const Verdict& verdict) {
  if (verdict.score < 0) return "not sound";
  return fmt::format("{:.0f} of {:.0f} ({})", verdict.score, fullScore, verdict.tally);
}

/// Moves one of the suspects, or one end of a longer press, if more runs get through then.
bool improve(TimeMachine& game, Plan& plan, Verdict& best, const Soundness& sound,
             std::ostream& log) {
  for (const std::size_t press : best.suspected()) {
    for (const Grip grip : grips) {
      for (const int shift : shifts) {
        Plan moved = plan;
        moved[press].shift(grip, shift);
        Verdict verdict = judge(game, moved, sound);
        if (verdict.score <= best.score) continue;
        log << fmt::format("  press {} moved by {}{}: {}", press, shift,
                           grip.down ? grip.up ? "" : " at its start" : " at its end",
                           summary(verdict))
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

/// How far the grip may move the press, each way, with the rest of the plan as it is.
struct Window {
  int early = 0;
  int late = 0;

  int middle() const { return (early + late) / 2; }
};

Window windowOf(const Plan& plan, std::size_t press, Grip grip,
                const std::function<bool(const Plan&)>& works) {
  const auto edge = [&](int step) {
    int last = 0;
    for (int shift = step; std::abs(shift) <= reach; shift += step) {
      Plan moved = plan;
      moved[press].shift(grip, shift);
      if (!works(moved)) break;
      last = shift;
    }
    return last;
  };
  return {edge(-1), edge(1)};
}

/// Holds each tap long enough that no hand loses it, and puts each press, and each end of a
/// longer one, as near the middle of the ticks where it works as fair play allows: a press near
/// the edge of its window fails whenever a hand errs that way. Each window is taken with the
/// other presses where they are, so presses close together may still fail as a pair.
void centre(Plan& plan, const Soundness& sound, std::ostream& log) {
  constexpr auto names = std::to_array({"", "gravity", "shield", "punch", "jump"});
  const auto fair = [&](const Plan& moved) { return unhurried(moved) && sound(moved, true); };
  const auto played = [&](const Plan& moved) { return sound(moved, false); };
  for (std::size_t press = 0; press < plan.size(); ++press) {
    Plan longer = plan;
    longer[press].up = std::max(longer[press].up, longer[press].down + steadyTicks);
    if (fair(longer)) plan = std::move(longer);
    std::string widths;
    for (const Grip grip : grips) {
      const Window window = windowOf(plan, press, grip, played);
      const Window allowed = windowOf(plan, press, grip, fair);
      plan[press].shift(grip, std::clamp(window.middle(), allowed.early, allowed.late));
      widths += fmt::format(" {}", window.late - window.early + 1);
      if (plan[press].isTap()) break;
    }
    log << fmt::format("  press {}, {} at {} to {}: window{}", press,
                       names[static_cast<std::size_t>(plan[press].control)], plan[press].down,
                       plan[press].up, widths)
        << std::endl;
  }
}

}  // namespace

Plan steady(TimeMachine& game, Plan plan, const Soundness& sound, int moves, std::ostream& log) {
  Verdict best = judge(game, plan, sound);
  log << "steadying: " << summary(best) << std::endl;
  if (best.score >= 0) {  // Kept only if it helps, since the windows are taken one by one.
    Plan centred = plan;
    centre(centred, sound, log);
    Verdict verdict = judge(game, centred, sound);
    log << "centred: " << summary(verdict) << std::endl;
    if (verdict.score > best.score) {
      plan = std::move(centred);
      best = std::move(verdict);
    }
  }
  for (int moved = 0; moved < moves && best.score >= 0 && best.score < fullScore; ++moved) {
    if (!improve(game, plan, best, sound, log)) break;
  }
  return plan;
}

}  // namespace pellmire::solver
