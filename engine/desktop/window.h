#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/desktop/window_canvas.h"
#include "engine/platform.h"

namespace engine {

struct WindowOptions {
  std::string title;
  std::filesystem::path icon;
  Size content;                   ///< Gives its shape to a window that has no `size`.
  std::optional<PixelSize> size;  ///< If empty, a comfortable one for the display.
  bool fullscreen = false;
};

/// The application's one window. It can be resized, and stays hidden until `show`.
class Window {
 public:
  /// Throws if there is no display. A size asked for that does not fit on the display is cut to
  /// its usable area, with a line in the log.
  Window(const WindowOptions& options, Device& device);
  ~Window();

  /// The size that it was opened with.
  Size firstSize() const { return firstSize_; }
  /// Its present size as the pointer measures it; on a dense screen its canvas has more pixels.
  PixelSize size() const;

  WindowCanvas& canvas() { return *canvas_; }
  void show();

 private:
  struct Native;

  std::unique_ptr<Native> native_;
  std::unique_ptr<WindowCanvas> canvas_;
  Size firstSize_;
};

}  // namespace engine
