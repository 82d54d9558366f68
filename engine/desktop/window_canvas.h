#pragma once

#include <memory>

#include "engine/desktop/canvas.h"

struct SDL_Window;

namespace engine {

/// The canvas behind a window.
class WindowCanvas : public Canvas {
 public:
  /// One on the graphics card, or a slow one in memory where there is no driver for that.
  static std::unique_ptr<WindowCanvas> of(SDL_Window& window);

  /// Shows what has been painted.
  virtual void present() = 0;
};

}  // namespace engine
