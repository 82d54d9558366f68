#include "engine/desktop/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/sdl.h"

namespace engine {
namespace {

void setHints() {
  // Left to choose, SDL settles for an invisible window when there is no display. Wayland comes
  // first because it does not blur a window on a dense screen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// A size asked for, as far as the display has room for it.
PixelSize limited(PixelSize asked, Device& device) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) sdl::fail("cannot measure the display");
  const PixelSize size{std::min(asked.width, area.w), std::min(asked.height, area.h)};
  if (size != asked) {
    device.log(fmt::format("the window of {}x{} is cut to the display's usable area: {}x{}",
                           asked.width, asked.height, size.width, size.height));
  }
  return size;
}

PixelSize sizeFor(const WindowOptions& options, Device& device) {
  if (options.size) return options.fullscreen ? *options.size : limited(*options.size, device);
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0) sdl::fail("cannot measure the display");
  if (options.fullscreen) return {display.w, display.h};

  // In eighths of the content's size, which keeps its shape exact.
  constexpr float shareOfDisplay = 0.85f;
  const Size eighth{options.content.width / 8, options.content.height / 8};
  const float fit = std::min(static_cast<float>(display.w) / eighth.width,
                             static_cast<float>(display.h) / eighth.height);
  const float eighths = std::max(1.0f, std::floor(fit * shareOfDisplay));
  return {static_cast<int>(eighth.width * eighths), static_cast<int>(eighth.height * eighths)};
}

}  // namespace

struct Window::Native {
  sdl::Subsystem video{SDL_INIT_VIDEO};
  sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
};

Window::Window(const WindowOptions& options, Device& device) {
  setHints();
  native_ = std::make_unique<Native>();
  if (!native_->video.running()) sdl::fail("there is no display");
  SDL_StopTextInput();  // or an input method could swallow the letter keys

  const PixelSize size = sizeFor(options, device);
  firstSize_ = size.exact();
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (!native_->window) sdl::fail("cannot open a window");
  canvas_ = WindowCanvas::of(*native_->window);
  SDL_SetWindowIcon(native_->window.get(), sdl::loadPicture(options.icon).get());
}

Window::~Window() = default;

PixelSize Window::size() const {
  PixelSize size;
  SDL_GetWindowSize(native_->window.get(), &size.width, &size.height);
  return size;
}

void Window::show() { SDL_ShowWindow(native_->window.get()); }

}  // namespace engine
