/*
 * Hands addresses to SDL for opening and writes log lines to standard error, including SDL's
 * reason when opening fails.
 */
#include "engine/desktop/desktop_device.h"

#include <SDL.h>

#include <iostream>
#include <string>

namespace engine {

void DesktopDevice::openAddress(std::string_view address) {
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string url(address);
  if (SDL_OpenURL(url.c_str()) != 0) log("cannot open " + url + ": " + SDL_GetError());
}

void DesktopDevice::log(std::string_view line) { std::cerr << line << '\n'; }

}  // namespace engine
