#pragma once

#include <list>
#include <memory>
#include <string>

#include "tools/solver/arena.h"
#include "tools/solver/attempt.h"

namespace pellmire::solver {

/// An attempt that can be taken to any tick of any plan. There may be only one at a time.
class TimeMachine {
 public:
  TimeMachine(const std::string& course, const DriverOptions& options);

  const Attempt& attempt() const { return *attempt_; }
  const Moment& now() const { return attempt_->now(); }

  /// To where the plan has the runner at that tick, or to its death or the camp before.
  void seek(const Plan& plan, int tick);
  const Moment& step(const Plan& plan, const Demands& demands);
  /// Seeks the tick `from`, then steps until the tick `until` or the attempt's end.
  Trail play(const Plan& plan, const Demands& demands, int from = 0, int until = forEver);

 private:
  struct Checkpoint {
    int tick = 0;
    Plan played;
    arena::Image image;
  };

  void keepCheckpoint(const Plan& plan);

  std::unique_ptr<Attempt> attempt_;
  arena::Image start_;
  std::list<Checkpoint> checkpoints_;  ///< The one last used comes first.
};

}  // namespace pellmire::solver
