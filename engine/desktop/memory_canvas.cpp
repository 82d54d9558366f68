#include "engine/desktop/memory_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Where in a pixel it is decided whether a quad covers it. A hair off the centre, because edges
/// often fall just there, where rounding could make both of two neighbours miss it.
constexpr float sampleAt = 0.5f + 1.0f / 512;

/// A pixel to calculate with; the channels run from 0 to 255.
struct Light {
  float red, green, blue, alpha;

  friend Light operator+(Light a, Light b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue, a.alpha + b.alpha};
  }
  friend Light operator*(Light a, Light b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
  }
  friend Light operator*(Light a, float k) { return a * Light{k, k, k, k}; }
};

Light lightOf(Pixel p) {
  return {static_cast<float>(p.red), static_cast<float>(p.green), static_cast<float>(p.blue),
          static_cast<float>(p.alpha)};
}

Pixel pixelOf(Light light) {
  const auto nearest = [](float value) { return static_cast<std::uint8_t>(value + 0.499f); };
  return {nearest(light.red), nearest(light.green), nearest(light.blue), nearest(light.alpha)};
}

/// The factors by which a tint multiplies a texel.
Light filterOf(Color color, float alpha) {
  return lightOf({color.red, color.green, color.blue, 255}) * (alpha / 255);
}

Light mix(Light from, Light to, float share) { return from * (1 - share) + to * share; }

/// The two texels that a position from 0 to 1 lies between, and how far it is from the first.
struct Between {
  Between(float position, int texels) {
    const float exact = std::max(position * static_cast<float>(texels) - 0.5f, 0.0f);
    first = static_cast<int>(exact);
    second = std::min(first + 1, texels - 1);
    share = exact - static_cast<float>(first);
  }

  int first;
  int second;
  float share;
};

Light sample(const Bitmap& texture, Vec2 at) {
  const Between across(at.x, texture.width());
  const Between down(at.y, texture.height());
  const auto inRow = [&](const Pixel* row) {
    return mix(lightOf(row[across.first]), lightOf(row[across.second]), across.share);
  };
  return mix(inRow(texture.row(down.first)), inRow(texture.row(down.second)), down.share);
}

/// The first pixel and the one past the last that lie in both of two ranges.
std::pair<int, int> shared(float from, float to, float clipFrom, float clipTo) {
  return {static_cast<int>(std::clamp(from, clipFrom, clipTo)),
          static_cast<int>(std::ceil(std::clamp(to, clipFrom, clipTo)))};
}

}  // namespace

class MemoryCanvas::MemoryTexture : public Texture {
 public:
  MemoryTexture(MemoryCanvas& canvas, Bitmap bitmap)
      : canvas_(canvas), bitmap_(std::move(bitmap)) {}

  void paint(const Quad& quad) const override { canvas_.paint(bitmap_, quad); }

 private:
  MemoryCanvas& canvas_;
  Bitmap bitmap_;
};

PixelSize MemoryCanvas::beginFrame() {
  bitmap_ = Bitmap(size_.width, size_.height, {.alpha = 255});
  return size_;
}

std::unique_ptr<Texture> MemoryCanvas::makeTexture(Bitmap bitmap) {
  return std::make_unique<MemoryTexture>(*this, std::move(bitmap));
}

void MemoryCanvas::paint(const Bitmap& texture, const Quad& quad) {
  const Rect bounds = quad.place.around({0, 0, 1, 1});
  const auto [left, right] = shared(bounds.left, bounds.right(), clip_.left, clip_.right());
  const auto [top, bottom] = shared(bounds.top, bounds.bottom(), clip_.top, clip_.bottom());
  const Transform toTexture = quad.place.inverse();
  const Light topFilter = filterOf(quad.tint.top, quad.alpha);
  const Light bottomFilter = filterOf(quad.tint.bottom, quad.alpha);

  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Vec2 at =
          toTexture({static_cast<float>(x) + sampleAt, static_cast<float>(y) + sampleAt});
      const bool covered = at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1;
      if (!covered) continue;
      const Light source = sample(texture, at) * mix(topFilter, bottomFilter, at.y);
      Pixel& target = bitmap_.row(y)[x];
      target = pixelOf(source + lightOf(target) * (1 - source.alpha / 255));
    }
  }
}

}  // namespace engine
