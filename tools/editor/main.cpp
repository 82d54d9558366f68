#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "common/scene_names.h"
#include "shell/game.h"
#include "shell/launch.h"

/// Starts the game in the level editor. The mode comes first, then the game's own options.
int main(int argc, char** argv) {
  using namespace pellmire;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != toText(Mode::defense) && mode != toText(Mode::runner)) {
    fmt::print(stderr, "usage: pellmire-editor defense|runner [the game's options]\n");
    return EXIT_FAILURE;
  }
  argv[1] = argv[0];
  return launch(argc - 1, argv + 1, [&](App& app) {
    registerScenes(app);
    app.ROOM_LOAD = mode;
    if (!app.gotoScene("editor", Effect::none)) throw std::runtime_error("the editor cannot start");
  });
}
