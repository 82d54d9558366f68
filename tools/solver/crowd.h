#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/solver/time_machine.h"

namespace pellmire::solver {

/// Unsteady hands that all play the same plan, each with errors of its own, which add up along the
/// course. They are worse than those of `jittered`: none ever presses on time.
class Crowd {
 public:
  static constexpr int size = 32;

  /// What the crowd must manage.
  struct Standard {
    int losses = 0;  ///< How many of its runners may come to grief.
    /// How much one may gain or lose along x in one flight. Grazing a corner makes it much.
    float stray = 0;
  };

  Crowd(TimeMachine& game, std::uint32_t seed);

  /// The hands that the plan has lost before the tick begin afresh there.
  void muster(const Plan& plan, int tick);

  /// The moment between the two ticks at which the plan falls short of the standard, if it does,
  /// with the fate of the runner that was one too many.
  std::optional<Moment> fault(const Plan& plan, int from, int until, const Standard& standard);

 private:
  struct Hand {
    std::uint32_t seed;
    int since = 0;  ///< Before this tick it makes no errors.

    Plan version(Plan plan) const;
  };

  std::optional<Moment> mishap(const Plan& version, const Trail& meant, float stray);

  TimeMachine& game_;
  std::vector<Hand> hands_;  ///< The last to have failed come first.
};

}  // namespace pellmire::solver
