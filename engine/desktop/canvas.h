#pragma once

#include <memory>

#include "engine/color.h"
#include "engine/desktop/bitmap.h"
#include "engine/geometry.h"

namespace engine {

/// Where and how a texture is painted.
struct Quad {
  Transform place;  ///< Takes the unit square, which the texture fills, to the canvas's pixels.
  Gradient tint{white, white};
  float alpha = 1;
};

/// A bitmap in the form that its canvas paints from.
class Texture {
 public:
  virtual ~Texture() = default;

  /// Covers the pixels whose centres lie in the quad, filtering bilinearly and never beyond its
  /// own edge, so quads that abut leave no seam.
  virtual void paint(const Quad& quad) const = 0;
};

/// The pixels that a Renderer draws on. It outlives its textures.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Clears it to black, and tells how large it now is.
  virtual PixelSize beginFrame() = 0;
  /// Confines what is painted next to these pixels; the figures are whole numbers.
  virtual void clip(const Rect& pixels) = 0;
  virtual std::unique_ptr<Texture> makeTexture(Bitmap bitmap) = 0;
};

}  // namespace engine
