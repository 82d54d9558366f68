#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

/// Picture files hold this many pixels for each content unit, unless a picture says otherwise.
constexpr int pixelsPerUnit = 2;

/// Names a picture. It holds no pixels: the back end decodes a file when it is first drawn and
/// lets it go when nothing has drawn it for a while.
struct Picture {
  std::string_view file;  ///< In the assets directory. Must be a string literal.
  Rect area;              ///< The part of the file, in content units; empty for all of it.
  /// Pixels of the file to a content unit; more where the picture is shown enlarged.
  int density = pixelsPerUnit;

  friend constexpr bool operator==(const Picture&, const Picture&) = default;
};

/// A file of equal frames side by side, numbered from 1.
struct Strip {
  std::string_view file;
  Size frameSize;
  int frames = 1;
  int ticksPerFrame = 2;
  Vec2 corner{};  ///< Where in the file the first frame lies.
  int density = pixelsPerUnit;

  constexpr Picture operator[](int frame) const {
    const float left = corner.x + static_cast<float>(frame - 1) * frameSize.width;
    return {file, {left, corner.y, frameSize.width, frameSize.height}, density};
  }
};

}  // namespace engine
