#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// The colours are multiplied by the alpha, so that filtering leaves no dark fringes.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  /// The same size, to calculate with.
  constexpr Size exact() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels in memory, row after row.
class Bitmap {
 public:
  Bitmap(int width, int height, Pixel fill = {});

  /// Decodes a PNG or JPEG file; throws an error that names it if it cannot.
  static Bitmap load(const std::filesystem::path& file);
  /// Writes an opaque bitmap; throws if it cannot.
  void savePng(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelSize size() const { return {width_, height_}; }
  /// The bytes in a row.
  int pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }
  std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }

  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }
  Pixel* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * width_; }
  const Pixel* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width_; }

  /// A copy of a rectangle that lies inside it.
  Bitmap part(int left, int top, PixelSize size) const;
  /// A copy of half the width and height, each pixel the mean of four.
  Bitmap halved() const;
  /// Turns plain alpha into the form of Pixel.
  void premultiply();

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
