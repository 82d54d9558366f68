#include "engine/desktop/message_box.h"

#include <SDL.h>

namespace engine {

void showMessageBox(const std::string& title, const std::string& message) {
  // It can be shown before SDL is set up; its failure says only that there is no display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
