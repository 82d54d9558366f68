#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/runner/controls.h"

namespace pellmire::solver {

inline constexpr std::array allControls{Control::gravity, Control::shield, Control::punch,
                                        Control::jump};

/// The least time, in ticks, for which a thumb holds a button or stays off it.
constexpr int thumbTicks = 4;

/// How many ticks early or late a person's press or release may come: two ticks are about 67 ms.
constexpr int handSpread = 2;

/// The least time for which the solver holds a button or leaves it, so that a hand that is
/// `handSpread` ticks off at both ends still presses, and presses twice.
constexpr int steadyTicks = std::max(thumbTicks, 2 * handSpread + 1);

/// Which ends of a press are moved.
struct Grip {
  bool down;
  bool up;
};

inline constexpr auto grips = std::to_array<Grip>({{true, true}, {true, false}, {false, true}});

/// A button held from one tick until another, counted from the tap on the start button.
struct Press {
  Control control;
  int down;
  int up;

  /// Whether it changes the runner's path.
  bool steers() const { return control == Control::jump || control == Control::gravity; }
  bool isTap() const { return up - down <= steadyTicks; }
  void shift(Grip grip, int ticks) {
    if (grip.down) down += ticks;
    if (grip.up) up += ticks;
  }

  friend bool operator==(const Press&, const Press&) = default;
};

/// The presses of each control are in order of time.
using Plan = std::vector<Press>;

bool holds(const Plan& plan, Control control, int tick);

/// What has been played by the tick: later presses are left out, and held ones end there.
Plan cutAt(Plan plan, int tick);

/// The first tick at which the two differ, if that is before the limit.
int agreeUntil(const Plan& one, const Plan& other, int limit);

/// Whether no press or pause between presses is shorter than `thumbTicks`.
bool unhurried(const Plan& plan);

/// The plan as an unsteady hand plays it: each press and release up to `handSpread` ticks early or
/// late.
Plan jittered(Plan plan, std::uint32_t seed);

}  // namespace pellmire::solver
