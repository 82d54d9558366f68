#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/analytics.h"
#include "common/banner.h"
#include "common/deployment.h"
#include "common/notice.h"
#include "common/paths.h"
#include "common/saved_state.h"
#include "common/screen.h"
#include "common/settings.h"
#include "common/sounds.h"
#include "common/translate.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/stage.h"

namespace pellmire {

constexpr std::string_view fontFamily = "Andika";

/// One running game: all that its scenes share.
struct App {
  /// Throws one line that names the file if the settings or the texts cannot be read.
  App(const Platform& platform, Paths directories, Size screenPixels, std::uint32_t seed,
      SaveFiles::Worker saver = SaveFiles::Worker::ownThread);
  /// Tries once more what waits to be saved; see `SavedState::finish`.
  ~App();

  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Font& font;
  Device& device;
  const Paths paths;
  const Deployment deployment;
  const Screen screen;

  Random RANDOM;
  Settings settings;
  const Translate translate;
  SavedState saved;
  Sounds sounds;
  Analytics analytics;

  /// The scene that the loading scene opens next; for the editor, its mode.
  std::string ROOM_LOAD;
  /// The place chosen on the carousel and the grids.
  int WORLD = 0;
  int LEVEL = 0;
  int MONSTER = 0;

  // After the rest, so that the scenes go before anything that they refer to.
  Stage stage;
  Banner banner;
  /// Tells of the saves' troubles.
  Notice notice;

  /// Starts the 500 ms change to a scene; false if there is no such scene or a change is running.
  bool gotoScene(const std::string& name, Effect effect) {
    return stage.director.gotoScene(name, effect);
  }

 private:
  std::optional<SaveTrouble> lastTold_;
};

}  // namespace pellmire
