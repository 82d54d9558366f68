/*
 * Mistimes a plan as a given hand would, with random errors first and the constant offset on top.
 */
#include "tools/solver/hands.h"

namespace pellmire::solver {

Plan Hand::play(const Plan& plan, std::uint32_t seed) const {
  Plan played = jittered(plan, seed, spread);
  for (Press& press : played) press.shift({.down = true, .up = true}, offset);
  return played;
}

}  // namespace pellmire::solver
