#pragma once

#include "engine/desktop/canvas.h"

namespace engine {

/// A canvas that needs no display. It paints as a graphics card does, which SDL's own software
/// renderer does not: that one neither filters quads nor places them between pixels.
class MemoryCanvas : public Canvas {
 public:
  /// Takes effect with the next frame.
  void resize(PixelSize size) { size_ = size; }
  Bitmap& bitmap() { return bitmap_; }

  PixelSize beginFrame() override;
  void clip(const Rect& pixels) override { clip_ = pixels; }
  std::unique_ptr<Texture> makeTexture(Bitmap bitmap) override;

 private:
  class MemoryTexture;

  void paint(const Bitmap& texture, const Quad& quad);

  PixelSize size_;
  Bitmap bitmap_{0, 0};
  Rect clip_;
};

}  // namespace engine
