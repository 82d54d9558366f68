/*
 * Starts an Xvfb server, takes the display number from the first line it prints, and puts that
 * number before each command meant for it. The picture is read from the screen file that the
 * server keeps in the temporary directory.
 */
#include "tests/window/virtual_display.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <utility>

namespace pellmire {

// Members are initialised in the order of their declaration, which has to stay: the directory's
// path goes into the server's command, and the number is read from the server.
VirtualDisplay::VirtualDisplay(engine::PixelSize size)
    : size_(size),
      server_(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null",
                          size.width, size.height, directory_.path().string())),
      number_(server_.readLine()) {
  if (number_.empty()) throw std::runtime_error("Xvfb does not start");
}

std::string VirtualDisplay::on(const std::string& command) const {
  return fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:{} {}", number_, command);
}

void VirtualDisplay::xdotool(const std::string& arguments) const {
  if (Process(on("timeout 120 xdotool " + arguments + " >/dev/null")).wait() != 0) {
    throw std::runtime_error("failed: xdotool " + arguments);
  }
}

engine::Bitmap VirtualDisplay::grab() const {
  // The server's file ends with the pixels, each as blue, green, red and a spare byte.
  engine::Bitmap screen(size_.width, size_.height);
  const auto bytes = static_cast<std::streamsize>(screen.bytes());
  std::ifstream file(directory_.path() / "Xvfb_screen0", std::ios::binary);
  file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(screen.row(0)), bytes);
  // Swaps the first and third bytes and makes the pixel opaque: 10, 20, 30, 0 becomes 30, 20, 10,
  // 255.
  for (engine::Pixel& pixel : screen.pixels()) pixel = {pixel.blue, pixel.green, pixel.red, 255};
  return screen;
}

}  // namespace pellmire
