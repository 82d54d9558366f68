#pragma once

#include <filesystem>

#include "engine/desktop/canvas.h"
#include "engine/desktop/textures.h"
#include "engine/draw_list.h"

namespace engine {

/// Takes `view` to the middle of a screen of that size, as large as it fits.
Transform fitting(const Rect& view, PixelSize screen);

/// Turns draw lists into textured quads, for the window and for snapshots alike.
class Renderer {
 public:
  Renderer(Canvas& canvas, std::filesystem::path assets, SystemFont& font);

  /// Draws a frame. Throws an error that names the file if a picture cannot be loaded.
  void draw(const DrawList& list);

 private:
  void draw(const DrawCommand& command, const Picture& picture);
  void draw(const DrawCommand& command, DrawCommand::Fill fill);
  void draw(const DrawCommand& command, DrawCommand::Disc);
  void draw(const DrawCommand& command, DrawCommand::Line);
  void draw(const DrawCommand& command, const DrawCommand::Lettering& lettering);
  void draw(const DrawCommand& command, DrawCommand::Clip);

  /// The command's area in its colour.
  Quad quadOf(const DrawCommand& command) const;
  void clipTo(const Rect& area);

  Canvas& canvas_;
  Textures textures_;
  Rect view_;
  Transform toPixels_;
};

}  // namespace engine
