/*
 * Carries the program from the command line to the exit status. `launch` parses the options and
 * gives them to `play`, which finds the folders, opens the window, builds the application and runs
 * it, then reports what could not be saved. Failures on the way travel as exceptions to `launch`,
 * which prints them and returns a failing status.
 */
#include "shell/launch.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/desktop/desktop.h"
#include "engine/desktop/message_box.h"
#include "shell/assets.h"
#include "shell/take_folder.h"

namespace pellmire {
namespace {

struct Options {
  std::vector<int> size;  ///< Width and height, or empty.
  bool fullscreen = false;
  // Stays as it is unless `--documents` is given; empty when there is no home folder.
  std::string documents = userDocuments().string();
};

void describe(CLI::App& line, Options& options) {
  // "1280x720" is split at the x into 1280 and 720. Exactly two values are accepted, so `play` may
  // read both once the vector is not empty.
  line.add_option("--size", options.size, "The window's size (default: one that suits the display)")
      ->option_text("WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, 16384));
  line.add_flag("--fullscreen", options.fullscreen, "Fill the whole display");
  line.add_option("--documents", options.documents,
                  fmt::format("Where progress is saved (default: {})",
                              options.documents.empty() ? "none, since there is no home folder"
                                                        : options.documents))
      ->option_text("DIR");
  line.set_version_flag("--version", "Pellmire " PELLMIRE_VERSION);
}

/// What could not be saved before the end, on the console (the saves have named the files) and,
/// unless a signal ended the game, in a message box. The console may be gone after a hang-up, so
/// nothing here throws for it.
void tellWhatIsLost(App& app, engine::Desktop& desktop) {
  // Comes before `endSaves`, so that the user knows about the second signal while the last attempt
  // is still running.
  if (const std::optional<int> signal = desktop.signalled(); signal && app.saved.unkept() > 0) {
    app.device.log(
        fmt::format("pellmire: {}: trying once more to save what waits; a second "
                    "signal ends the game at once",
                    engine::signalName(*signal)));
  }
  const std::string message = app.endSaves();
  if (message.empty()) return;
  app.device.log(message);
  desktop.tellAtTheEnd("Pellmire", message);
}

// The order matters. Assets and the folder lock come before the window, so a refusal opens none.
// The lock moves into `app`, and `desktop` is declared before `app` so that the platform outlives
// the application using it.
void play(const Options& options, const std::function<void(App&)>& start) {
  const Paths paths = findPaths(documentsFolder(options.documents));
  requireAssets(paths.assets);
  FolderLock lock = takeFolder(paths);
  engine::WindowOptions window{.title = "Pellmire",
                               .icon = paths.assets / "icon.png",
                               .content = {WIDTH, HEIGHT},
                               .fullscreen = options.fullscreen};
  if (!options.size.empty()) window.size = {options.size[0], options.size[1]};

  engine::Desktop desktop(window, paths.assets, std::string(fontFamily));
  App app(desktop.platform(), paths, desktop.screenSize(), std::random_device()(), std::move(lock));
  start(app);
  desktop.run(app.stage);
  tellWhatIsLost(app, desktop);
}

}  // namespace

int launch(int argc, char** argv, const std::function<void(App&)>& start) {
  CLI::App line("A physics game: keep the monsters from the camp, or run as one.");
  Options options;
  describe(line, options);
  try {
    // Asking for help or the version also throws here, as `CLI::Success`. Its handler has to stand
    // before the one for `std::exception`, which would report it as a failure.
    line.parse(argc, argv);
    play(options, start);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    return line.exit(helpOrVersion);
  } catch (const FolderRefused& refusal) {
    fmt::print(stderr, "{}\n", refusal.what());
    engine::showMessageBox("Pellmire", refusal.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellmire: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace pellmire
