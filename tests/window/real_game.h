#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/desktop/snapshot.h"
#include "tests/window/virtual_display.h"
#include "tools/driver/driver.h"

namespace pellmire {

/// The real program in a real window, played beside a twin without one. The twin says where the
/// buttons are and what the window has to show after each input. Nothing is timed: each step
/// watches the display until it agrees, and throws if it never does.
class RealGame {
 public:
  /// Input is sent again while the window stays as it was; for a fleeting change, until it is seen.
  enum class Change { lasting, fleeting };

  /// Both start from copies of the same save. The window is resized to another shape.
  explicit RealGame(const std::filesystem::path& save = {});

  Driver& twin() { return twin_; }
  /// Its output is the game's console.
  Process& process() { return process_; }
  /// The real game's saves.
  std::filesystem::path documents() const { return documents_.path() / "real"; }
  void focus() const;

  /// Does `onTwin`, sends the xdotool commands in `input` and waits for the same change to show.
  void step(const std::string& input, const std::function<void()>& onTwin,
            Change change = Change::lasting);
  /// The command that moves the pointer to a content position.
  static std::string pointAt(Vec2 position);
  /// Clicks an object and waits for what the twin shows once it has come to rest.
  void click(std::string_view id);
  /// For input that the twin is not to follow.
  const VirtualDisplay& display() const { return display_; }

 private:
  engine::Bitmap twinsScreen();

  TemporaryDirectory documents_;
  Driver twin_;
  engine::SystemFont font_{std::string(fontFamily)};
  engine::Snapshot snapshot_{twin_.app().paths.assets, font_};
  VirtualDisplay display_;
  Process process_;
};

/// The shell command that starts the game.
std::string gameCommand(const std::filesystem::path& documents);

}  // namespace pellmire
