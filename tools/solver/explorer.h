#pragma once

#include <cstdint>

#include "tools/solver/crowd.h"

namespace pellmire::solver {

/// The part of a run that is being worked on, and what is asked of it.
struct Section {
  TimeMachine& game;
  Crowd& crowd;
  const Demands& demands;
  Crowd::Standard standard;
  int start = 0;  ///< The tick until which the plan stays as it is.
};

struct Expedition {
  float goal = 0;    ///< The progress beyond which a foothold is enough.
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

/// Looks for the way on, by improvising from the situations met so far, and returns the best run
/// that the crowd can follow.
Lead explore(const Section& section, const Lead& known, const Expedition& expedition);

}  // namespace pellmire::solver
