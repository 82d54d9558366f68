#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/analytics.h"
#include "common/banner.h"
#include "common/deployment.h"
#include "common/notice.h"
#include "common/paths.h"
#include "common/screen.h"
#include "common/sounds.h"
#include "common/translate.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "saves/saved_state.h"
#include "saves/settings.h"

namespace pellmire {

constexpr std::string_view fontFamily = "Andika";

/// One running game: all that its scenes share.
struct App {
  /// Throws one line that names the file if the settings or the texts cannot be read. Without a
  /// lock the documents folder is taken as it stands; with one, the saves keep it.
  App(const Platform& platform, Paths directories, Size screenPixels, std::uint32_t seed,
      std::optional<FolderLock> lock = std::nullopt,
      SaveWriter::StartThread startSaves = SaveWriter::ownThread);
  /// Tries once more what waits to be saved; see `SavedState::end`.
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

  /// Whether the launch waits, in real time, for the files that it is reading without trouble,
  /// which is no longer than a held file is waited for; the loading scene holds the menu back
  /// meanwhile.
  bool launchWaits() const {
    return stage.director.currentName() == "loading" && ROOM_LOAD == "menu" && saved.launchWaits();
  }

  /// Quitting: the saves' last pass. Gives what could not be kept, in the player's words, one
  /// line for each file; empty if all was kept.
  std::string endSaves();

 private:
  /// Tells the player of a trouble of the saves, in the stored language. One that is told once
  /// adds its files to those that its notice names while that stands or waits.
  void tell(SaveTrouble trouble, const std::vector<std::filesystem::path>& where);
  /// The stored settings have come after the screens were shown: they show them now.
  void takeLateSettings();

  /// What each notice of a trouble told once names, by its text.
  std::map<std::string, std::vector<std::filesystem::path>> named_;
};

}  // namespace pellmire
