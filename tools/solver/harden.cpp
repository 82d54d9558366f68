#include "tools/solver/harden.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ostream>

namespace pellmire::solver {
namespace {

/// The hands that judge a plan: seeds that neither the trial nor the tests use.
constexpr std::uint32_t firstHand = 101;
constexpr int handCount = 120;
/// A move must win over so many more hands, so that it does not just suit these.
constexpr int leastGain = 2;
/// The most ticks by which a press or its release is moved.
constexpr int reach = 5;
/// A press made so many ticks or fewer before a hand came to grief is suspected of it.
constexpr int suspicion = 45;

/// How the hands fare with a plan.
struct Record {
  int finished = 0;
  std::vector<int> griefs;  ///< The tick at which each of the others came to grief.
};

class Hardener {
 public:
  Hardener(TimeMachine& game, Plan plan, std::ostream& log)
      : game_(game), plan_(std::move(plan)), log_(log) {}

  Plan run() {
    Record record = judge(plan_);
    log_ << fmt::format("  hardening: {} of {} hands reach the camp\n", record.finished, handCount)
         << std::flush;
    while (record.finished < handCount && improveOne(record)) continue;
    return plan_;
  }

 private:
  Record judge(const Plan& plan) {
    Record record;
    for (std::uint32_t seed = firstHand; seed < firstHand + handCount; ++seed) {
      const Moment end = game_.play(jittered(plan, seed), {}).back();
      if (end.fate == Fate::finished) {
        ++record.finished;
      } else {
        record.griefs.push_back(end.tick);
      }
    }
    return record;
  }

  /// The presses made shortly before the hands came to grief, the most suspect first.
  std::vector<std::size_t> suspects(const Record& record) const {
    std::map<std::size_t, int> counts;
    for (const int grief : record.griefs) {
      for (std::size_t index = 0; index < plan_.size(); ++index) {
        const int before = grief - plan_[index].down;
        if (before >= 0 && before <= suspicion) ++counts[index];
      }
    }
    std::vector<std::size_t> suspects;
    for (const auto& [index, count] : counts) suspects.push_back(index);
    std::ranges::stable_sort(suspects, std::greater(),
                             [&](std::size_t index) { return counts[index]; });
    return suspects;
  }

  bool improveOne(Record& record) {
    return std::ranges::any_of(suspects(record),
                               [&](std::size_t index) { return improve(index, record); });
  }

  /// The plan with the press moved in each way, or held on through the next press of its button,
  /// as a person could still play it on time.
  std::vector<Plan> variants(std::size_t index) {
    std::vector<Plan> variants;
    const auto keep = [&](Plan variant) {
      if (!unhurried(variant)) return;
      if (game_.play(variant, {.fairPlay = true}).back().fate != Fate::finished) return;
      variants.push_back(std::move(variant));
    };
    for (const Grip grip : grips) {
      for (int shift = -reach; shift <= reach; ++shift) {
        Plan variant = plan_;
        variant[index].shift(grip, shift);
        if (shift != 0) keep(std::move(variant));
      }
    }
    // One long glide in place of a jump, a landing and a second jump.
    const auto next =
        std::find_if(plan_.begin() + static_cast<std::ptrdiff_t>(index) + 1, plan_.end(),
                     [&](const Press& press) { return press.control == plan_[index].control; });
    if (next != plan_.end()) {
      Plan merged = plan_;
      merged[index].up = next->up;
      merged.erase(merged.begin() + (next - plan_.begin()));
      keep(std::move(merged));
    }
    return variants;
  }

  bool improve(std::size_t index, Record& record) {
    const std::vector<Plan> candidates = variants(index);
    // Before this tick no hand plays a variant otherwise than the plan.
    const int same = std::max(0, plan_[index].down - reach - handSpread - 1);
    std::vector<int> finished(candidates.size());
    for (std::uint32_t seed = firstHand; seed < firstHand + handCount; ++seed) {
      game_.seek(jittered(plan_, seed), same);  // leaves checkpoints from which the variants go on
      for (std::size_t each = 0; each < candidates.size(); ++each) {
        const Moment end = game_.play(jittered(candidates[each], seed), {}, same).back();
        finished[each] += end.fate == Fate::finished;
      }
    }
    const auto best = std::ranges::max_element(finished);
    if (best == finished.end() || *best < record.finished + leastGain) return false;
    plan_ = candidates[static_cast<std::size_t>(best - finished.begin())];
    record = judge(plan_);
    log_ << fmt::format("  hardening: press {} moved, {} of {} hands reach the camp\n", index,
                        record.finished, handCount)
         << std::flush;
    return true;
  }

  TimeMachine& game_;
  Plan plan_;
  std::ostream& log_;
};

}  // namespace

Plan harden(TimeMachine& game, Plan plan, std::ostream& log) {
  return Hardener(game, std::move(plan), log).run();
}

}  // namespace pellmire::solver
