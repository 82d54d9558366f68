#pragma once

#include <filesystem>

#include "engine/desktop/memory_canvas.h"
#include "engine/desktop/renderer.h"

namespace engine {

/// Draws frames as the window does, but needs no display. The list's view is fitted into the
/// picture. Throws if an asset cannot be loaded or the file cannot be written.
class Snapshot {
 public:
  Snapshot(std::filesystem::path assets, SystemFont& font);

  /// Valid until the next frame is drawn.
  const Bitmap& draw(const DrawList& list, int pixelWidth, int pixelHeight);
  void savePng(const DrawList& list, int pixelWidth, int pixelHeight,
               const std::filesystem::path& file);

 private:
  MemoryCanvas canvas_;
  Renderer renderer_;
};

}  // namespace engine
