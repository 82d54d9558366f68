/*
 * Colours of three eight-bit channels without alpha, and a pair of them for a blend from top to
 * bottom.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color grey(int value) {
  // Keeps the low eight bits, so the value should lie within 0 to 255.
  const auto channel = static_cast<std::uint8_t>(value);
  return {channel, channel, channel};
}

constexpr Color white = grey(255);
constexpr Color black = grey(0);

struct Gradient {
  Color top;
  Color bottom;
};

}  // namespace engine
