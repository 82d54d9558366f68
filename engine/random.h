#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seeded generator that gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  /// A whole number from 1 to `n`.
  int operator()(int n) { return 1 + static_cast<int>(generator_() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 generator_;
};

}  // namespace engine
