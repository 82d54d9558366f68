/*
 * Takes one attempt to a wanted tick by restoring a saved arena image and stepping on from there.
 * Images sit in a list ordered by last use. Each seek overwrites the state the previous call left.
 */
#include "tools/solver/time_machine.h"

#include <algorithm>

namespace pellmire::solver {
namespace {

constexpr int checkpointInterval = 16;
constexpr std::size_t checkpointLimit = 250;

}  // namespace

TimeMachine::TimeMachine(const std::string& course, const DriverOptions& options) {
  {
    const arena::Scope scope;
    attempt_ = std::make_unique<Attempt>(course, options);
  }
  arena::save(start_);
}

void TimeMachine::seek(const Plan& plan, int tick) {
  auto latest = checkpoints_.end();
  for (auto each = checkpoints_.begin(); each != checkpoints_.end(); ++each) {
    if (each->tick > tick || (latest != checkpoints_.end() && each->tick <= latest->tick)) continue;
    // Plans that differ only after this tick can share the checkpoint.
    if (each->played == cutAt(plan, each->tick)) latest = each;
  }
  arena::restore(latest == checkpoints_.end() ? start_ : latest->image);
  if (latest != checkpoints_.end()) checkpoints_.splice(checkpoints_.begin(), checkpoints_, latest);

  while (attempt_->running() && now().tick < tick) {
    // Only the last multiple of 16 up to the target is saved: seeking tick 100 from the start
    // keeps 96.
    if (step(plan, {}).tick == tick - tick % checkpointInterval) keepCheckpoint(plan);
  }
}

const Moment& TimeMachine::step(const Plan& plan, const Demands& demands) {
  const arena::Scope scope;
  return attempt_->step(plan, demands);
}

Trail TimeMachine::play(const Plan& plan, const Demands& demands, int from, int until) {
  seek(plan, from);
  Trail trail{now()};
  while (attempt_->running() && now().tick < until) trail.push_back(step(plan, demands));
  return trail;
}

void TimeMachine::keepCheckpoint(const Plan& plan) {
  if (checkpoints_.size() < checkpointLimit) checkpoints_.emplace_back();
  // Below the limit this moves the new entry to the front; at the limit, the one unused longest,
  // which is then overwritten.
  checkpoints_.splice(checkpoints_.begin(), checkpoints_, std::prev(checkpoints_.end()));
  Checkpoint& checkpoint = checkpoints_.front();
  checkpoint.tick = now().tick;
  checkpoint.played = cutAt(plan, now().tick);
  arena::save(checkpoint.image);
}

}  // namespace pellmire::solver
