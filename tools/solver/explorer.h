#pragma once

#include <cstdint>

#include "tools/solver/time_machine.h"

namespace pellmire::solver {

struct Expedition {
  int start = 0;     ///< The tick until which the plan stays as it is.
  float goal = 0;    ///< The progress beyond which a foothold is enough.
  int slack = 0;     ///< Ticks by which any press may be off without harm to the runner.
  int patience = 0;  ///< How many tries in a row may fail to get further.
  std::uint32_t seed = 0;
};

/// Progress counts for little until it has led to a foothold.
float merit(const Moment& moment);

/// A plan, and how far it holds.
struct Lead {
  Plan plan;
  Moment end;
  Moment obstacle;  ///< The furthest failure of any run.
  Moment miss;      ///< The furthest that was a pile or coin passed.
};

/// Looks for the way on. It keeps the cheapest way to every situation met, and improvises from
/// those that are far ahead and little tried.
Lead explore(TimeMachine& game, const Lead& known, const Demands& demands,
             const Expedition& expedition);

}  // namespace pellmire::solver
