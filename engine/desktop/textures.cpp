/*
 * Supplies the textures that quads are painted with and makes each on demand: whole pictures,
 * frames cut from sheets, rendered text, discs and a single white texel. Two caches work together:
 * one holds decoded sheets, the other finished textures under keys that contain all that shapes
 * their texels. Large pictures are halved before upload to suit the size at which they are drawn,
 * so one picture can have several textures. The end of a frame sweeps both caches.
 */
#include "engine/desktop/textures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine {
namespace {

constexpr std::size_t megabyte = 1 << 20;

/// Bilinear filtering skips no texel as long as a pixel spans at most two.
int halvingsFor(Size texels, Size drawn) {
  constexpr float mostTexelsPerPixel = 2.01f;
  constexpr int mostHalvings = 5;
  // The direction with fewer texels per pixel decides, so that neither loses detail. A picture of
  // 1000 by 1000 drawn at 200 by 400 has 5 and 2.5; one halving brings 2.5 to 1.25. A drawn size
  // of zero makes the density infinite, and `mostHalvings` ends the loop.
  float density = std::min(texels.width / drawn.width, texels.height / drawn.height);
  int halvings = 0;
  for (; density > mostTexelsPerPixel && halvings < mostHalvings; ++halvings) density /= 2;
  return halvings;
}

int toTexels(float units, int density) { return static_cast<int>(std::lround(units * density)); }

Bitmap cut(const Bitmap& sheet, const Picture& frame) {
  const Rect& area = frame.area;
  const auto texels = [&](float units) { return toTexels(units, frame.density); };
  const int left = texels(area.left);
  const int top = texels(area.top);
  // Rounding can carry a frame over the edge: at density 1, a frame 150.5 wide that starts at
  // 150.5 becomes 151 from 151, so in a sheet of 301 it is trimmed to 150.
  const PixelSize size{std::min(texels(area.width), sheet.width() - left),
                       std::min(texels(area.height), sheet.height() - top)};
  // After the trimming, a frame that starts beyond the right or lower edge has no size left and is
  // caught here too.
  if (left < 0 || top < 0 || size.width <= 0 || size.height <= 0) {
    throw std::runtime_error("a frame lies outside the picture " + std::string(frame.file));
  }
  return sheet.part(left, top, size);
}

/// All frames of the strip that `frame` is one of; none if the sheet is no strip.
std::vector<Picture> stripAround(const Picture& frame, const Bitmap& sheet) {
  const int width = toTexels(frame.area.width, frame.density);
  // Only a sheet exactly one frame high counts as a strip.
  if (width <= 0 || toTexels(frame.area.height, frame.density) != sheet.height()) return {};
  const Strip strip{.file = frame.file,
                    .frameSize = frame.area.size(),
                    .frames = sheet.width() / width,
                    .density = frame.density};
  std::vector<Picture> frames;
  for (int number = 1; number <= strip.frames; ++number) frames.push_back(strip[number]);
  return frames;
}

int keyOf(std::optional<Color> color) {
  // The channels fill 24 bits, so -1 cannot be mistaken for a colour; black is 0.
  return color ? color->red << 16 | color->green << 8 | color->blue : -1;
}

Bitmap whiteDisc(int diameter) {
  const float radius = static_cast<float>(diameter) / 2;
  Bitmap disc(diameter, diameter);
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // The distance from the pixel's centre to the rim stands in for the covered share. With a
      // diameter of 4, the second pixel of the top row lies 1.58 from the middle, which gives 0.42
      // and a level of 106.
      const float cover = std::clamp(radius - distance(centre, {radius, radius}), 0.0f, 1.0f);
      const auto level = static_cast<std::uint8_t>(255 * cover);
      // White with premultiplied alpha has the same value in all four channels.
      disc.row(y)[x] = {level, level, level, level};
    }
  }
  return disc;
}

}  // namespace

// A texture is safe for longer than any strip takes to come round to it again.
Textures::Textures(Canvas& canvas, std::filesystem::path assets, SystemFont& font)
    : canvas_(canvas),
      assets_(std::move(assets)),
      font_(font),
      sheets_({.bytes = 13 * megabyte, .safeAge = 0, .oldAge = 10 * ticksPerSecond}),
      textures_({.bytes = 40 * megabyte, .safeAge = 45, .oldAge = 60 * ticksPerSecond}) {}

const Textures::Entry& Textures::picture(const Picture& picture, Size drawn) {
  // An empty area stands for the whole file.
  return picture.area == Rect{} ? wholeFile(picture.file, drawn) : frame(picture, drawn);
}

const Textures::Entry& Textures::lettering(const DrawCommand::Lettering& lettering, Color color,
                                           float size) {
  const LetteringKey key{lettering.text, size, keyOf(color), keyOf(lettering.outline),
                         lettering.weight};
  return textures_.get(key, [&] {
    return upload(font_.render(lettering.text, size, color, lettering.outline, lettering.weight));
  });
}

const Textures::Entry& Textures::disc(float diameter) {
  // A diameter of 100 takes the disc of 128 texels, so a disc that grows or shrinks needs few
  // textures.
  const auto wanted = static_cast<unsigned>(std::clamp(diameter, 4.0f, 1024.0f));
  const auto texels = static_cast<int>(std::bit_ceil(wanted));
  return textures_.get(ShapeKey{texels}, [&] { return upload(whiteDisc(texels)); });
}

const Textures::Entry& Textures::solid() {
  // Zero cannot clash with a disc, which has at least 4 texels.
  return textures_.get(ShapeKey{0}, [&] { return upload(Bitmap(1, 1, {255, 255, 255, 255})); });
}

void Textures::endFrame() {
  sheets_.sweep();
  textures_.sweep();
}

const Textures::Entry& Textures::wholeFile(std::string_view file, Size drawn) {
  std::optional<Bitmap> decoded;
  // The size is needed to choose the halvings, so the first use decodes the file before the cache
  // is asked. That bitmap is then uploaded rather than decoded again; later calls load the file
  // only if the texture is not in the cache.
  if (!fileSizes_.contains(file)) {
    decoded = Bitmap::load(assets_ / file);
    fileSizes_[file] = decoded->size().exact();
  }
  const int halvings = halvingsFor(fileSizes_[file], drawn);
  return textures_.get(PictureKey{file, 0, 0, 0, 0, halvings}, [&] {
    return upload(decoded ? std::move(*decoded) : Bitmap::load(assets_ / file), halvings);
  });
}

const Textures::Entry& Textures::frame(const Picture& picture, Size drawn) {
  const auto density = static_cast<float>(picture.density);
  const Size texels{picture.area.width * density, picture.area.height * density};
  const int halvings = halvingsFor(texels, drawn);
  const auto keyFor = [&](const Rect& area) {
    return PictureKey{picture.file, area.left, area.top, area.width, area.height, halvings};
  };
  // Loads the sheet only when something has to be cut, so a frame whose texture is cached touches
  // no file.
  const auto sheet = [&]() -> const Bitmap& {
    return sheets_.get(picture.file, [&] { return Bitmap::load(assets_ / picture.file); });
  };
  const auto textureOf = [&](const Picture& part) -> const Entry& {
    return textures_.get(keyFor(part.area), [&] { return upload(cut(sheet(), part), halvings); });
  };

  // A strip is cut up all at once, so that its file need not stay in memory while it plays.
  if (!textures_.contains(keyFor(picture.area))) {
    const std::vector<Picture> strip = stripAround(picture, sheet());
    for (const Picture& part : strip) textureOf(part);
    if (!strip.empty()) sheets_.erase(picture.file);
    sheets_.sweep();
  }
  // Finds the frame cut above, or cuts it now if the sheet is no strip.
  return textureOf(picture);
}

Textures::Entry Textures::upload(Bitmap bitmap, int halvings) {
  for (; halvings > 0; --halvings) bitmap = bitmap.halved();
  // Taken after the halvings, and before the bitmap is moved away.
  const Size size = bitmap.size().exact();
  return {canvas_.makeTexture(std::move(bitmap)), size};
}

}  // namespace engine
