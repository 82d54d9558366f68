/*
 * Holds pictures in memory and does the pixel work on them: cutting out parts, halving and
 * multiplying by alpha. Decoding and writing files go through the SDL helpers, whose failures
 * surface as errors.
 */
#include "engine/desktop/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/desktop/sdl.h"

namespace engine {
namespace {

// The channels add up as int, so four times 255 does not overflow; adding 2 rounds to the nearest.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto of = [&](std::uint8_t Pixel::*channel) {
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {of(&Pixel::red), of(&Pixel::green), of(&Pixel::blue), of(&Pixel::alpha)};
}

}  // namespace

// The width is widened before the multiplication, so the pixel count is not worked out in int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
  return sdl::toBitmap(*sdl::loadPicture(file));
}

void Bitmap::savePng(const std::filesystem::path& file) {
  if (IMG_SavePNG(sdl::surfaceOver(*this).get(), file.c_str()) != 0) {
    sdl::fail("cannot write " + file.string());
  }
}

Bitmap Bitmap::part(int left, int top, PixelSize size) const {
  Bitmap copy(size.width, size.height);
  // Nothing is checked here: the caller must keep the rectangle inside the bitmap.
  for (int y = 0; y < size.height; ++y) std::copy_n(row(top + y) + left, size.width, copy.row(y));
  return copy;
}

Bitmap Bitmap::halved() const {
  // Odd sizes round up, so 5 becomes 3 and 1 stays 1.
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = row(2 * y);
    // On an odd height the last row has no partner and is paired with itself; the last column
    // likewise.
    const Pixel* lower = row(std::min(2 * y + 1, height_ - 1));
    for (int x = 0; x < half.width_; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width_ - 1);
      half.row(y)[x] = mean(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

// Must run just once on a bitmap, as a second pass would darken translucent pixels again.
void Bitmap::premultiply() {
  for (Pixel& pixel : pixels_) {
    if (pixel.alpha == 255) continue;
    const auto dimmed = [&](int channel) {
      // Rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
      return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255);
    };
    pixel = {dimmed(pixel.red), dimmed(pixel.green), dimmed(pixel.blue), pixel.alpha};
  }
}

}  // namespace engine
