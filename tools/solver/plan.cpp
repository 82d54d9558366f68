/*
 * Answers questions about plans and returns changed copies of them, never touching the caller's
 * own, and leans on each control's presses being in order of time.
 */
#include "tools/solver/plan.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "tools/solver/dice.h"

namespace pellmire::solver {

bool holds(const Plan& plan, Control control, int tick) {
  return std::ranges::any_of(plan, [&](const Press& press) {
    return press.control == control && press.down <= tick && tick < press.up;
  });
}

Plan cutAt(Plan plan, int tick) {
  std::erase_if(plan, [&](const Press& press) { return press.down >= tick; });
  for (Press& press : plan) press.up = std::min(press.up, tick);
  return plan;
}

int agreeUntil(const Plan& one, const Plan& other, int limit) {
  // Plans that agree up to a later cut also agree up to an earlier one, so a binary search works.
  // The limit itself fails the test, so there is a tick to return even if the plans never differ.
  return *std::ranges::partition_point(std::views::iota(0, limit + 1), [&](int tick) {
    return tick < limit && cutAt(one, tick + 1) == cutAt(other, tick + 1);
  });
}

bool unhurried(const Plan& plan) {
  std::map<Control, int> released;
  for (const Press& press : plan) {
    // A control's first press is measured from tick 0. A release at 14 and the next press at 17
    // leave a pause of 3, less than 4.
    if (std::min(press.down - released[press.control], press.up - press.down) < thumbTicks) {
      return false;
    }
    released[press.control] = press.up;
  }
  return true;
}

Plan jittered(Plan plan, std::uint32_t seed, int spread) {
  Dice dice(seed);
  for (Press& press : plan) {
    for (int* tick : {&press.down, &press.up}) *tick += dice.between(-spread, spread);
  }
  return plan;
}

}  // namespace pellmire::solver
