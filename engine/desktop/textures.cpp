#include "engine/desktop/textures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/clock.h"

namespace engine {
namespace {

constexpr std::size_t megabyte = 1 << 20;

/// Bilinear filtering skips no texel as long as a pixel spans at most two.
int halvingsFor(Size texels, Size drawn) {
  constexpr float mostTexelsPerPixel = 2.01f;
  constexpr int mostHalvings = 5;
  float density = std::min(texels.width / drawn.width, texels.height / drawn.height);
  int halvings = 0;
  for (; density > mostTexelsPerPixel && halvings < mostHalvings; ++halvings) density /= 2;
  return halvings;
}

int toTexels(float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); }

int keyOf(std::optional<Color> color) {
  return color ? color->red << 16 | color->green << 8 | color->blue : -1;
}

Bitmap whiteDisc(int diameter) {
  const float radius = static_cast<float>(diameter) / 2;
  Bitmap disc(diameter, diameter);
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float cover = std::clamp(radius - distance(centre, {radius, radius}), 0.0f, 1.0f);
      const auto level = static_cast<std::uint8_t>(255 * cover);
      disc.row(y)[x] = {level, level, level, level};
    }
  }
  return disc;
}

}  // namespace

// A decoded file is kept only for as long as a strip takes to ask for its other frames.
Textures::Textures(Canvas& canvas, std::filesystem::path assets, SystemFont& font)
    : canvas_(canvas),
      assets_(std::move(assets)),
      font_(font),
      files_({.bytes = 20 * megabyte, .idleFrames = 10 * ticksPerSecond}),
      textures_({.bytes = 48 * megabyte, .idleFrames = 60 * ticksPerSecond}) {}

const Textures::Entry& Textures::picture(const Picture& picture, Size drawn) {
  const int halvings = halvingsFor(texelsOf(picture), drawn);
  const Rect& area = picture.area;
  const PictureKey key{picture.file, area.left, area.top, area.width, area.height, halvings};
  return textures_.get(key, [&] { return upload(cut(picture, halvings)); });
}

const Textures::Entry& Textures::lettering(const DrawCommand::Lettering& lettering, Color color,
                                           float size) {
  const LetteringKey key{lettering.text, size, keyOf(color), keyOf(lettering.outline)};
  return textures_.get(
      key, [&] { return upload(font_.render(lettering.text, size, color, lettering.outline)); });
}

const Textures::Entry& Textures::disc(float diameter) {
  const auto wanted = static_cast<unsigned>(std::clamp(diameter, 4.0f, 1024.0f));
  const auto texels = static_cast<int>(std::bit_ceil(wanted));
  return textures_.get(ShapeKey{texels}, [&] { return upload(whiteDisc(texels)); });
}

const Textures::Entry& Textures::solid() {
  return textures_.get(ShapeKey{0}, [&] { return upload(Bitmap(1, 1, {255, 255, 255, 255})); });
}

void Textures::endFrame() {
  files_.endFrame();
  textures_.endFrame();
}

Textures::Entry Textures::upload(Bitmap bitmap) {
  const Size size = bitmap.size().exact();
  return {canvas_.makeTexture(std::move(bitmap)), size};
}

Size Textures::texelsOf(const Picture& picture) {
  const Rect& area = picture.area;
  if (area != Rect{}) return {area.width * pixelsPerUnit, area.height * pixelsPerUnit};
  if (!fileSizes_.contains(picture.file))
    fileSizes_[picture.file] = decoded(picture.file).size().exact();
  return fileSizes_[picture.file];
}

const Bitmap& Textures::decoded(std::string_view file) {
  return files_.get(file, [&] { return Bitmap::load(assets_ / file); });
}

Bitmap Textures::cut(const Picture& picture, int halvings) {
  const Bitmap& file = decoded(picture.file);
  const Size texels = texelsOf(picture);
  const int left = toTexels(picture.area.left);
  const int top = toTexels(picture.area.top);
  const PixelSize size{std::min(static_cast<int>(std::lround(texels.width)), file.width() - left),
                       std::min(static_cast<int>(std::lround(texels.height)), file.height() - top)};
  if (left < 0 || top < 0 || size.width <= 0 || size.height <= 0) {
    throw std::runtime_error("a frame lies outside the picture " + std::string(picture.file));
  }
  Bitmap bitmap = file.part(left, top, size);
  for (int done = 0; done < halvings; ++done) bitmap = bitmap.halved();
  return bitmap;
}

}  // namespace engine
