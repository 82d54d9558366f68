#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/desktop/desktop_device.h"
#include "engine/desktop/end_signals.h"
#include "engine/desktop/mixer_speaker.h"
#include "engine/desktop/renderer.h"
#include "engine/desktop/system_font.h"
#include "engine/desktop/window.h"
#include "engine/stage.h"

namespace engine {

/// The whole back end: a window, a speaker and the loop that plays a stage on them.
class Desktop {
 public:
  /// Throws if there is no display.
  Desktop(const WindowOptions& window, const std::filesystem::path& assets, std::string fontFamily);

  Platform platform() { return {font_, speaker_, device_}; }
  /// What the screen geometry is set from; a window that is resized later scales the picture.
  Size screenSize() const { return window_.firstSize(); }

  /// Runs the stage in real time until it ends; SIGINT, SIGTERM and SIGHUP end it as closing the
  /// window does. After the first of them, another ends the program at once.
  void run(Stage& stage);
  /// The signal that ended the game, or has come since.
  std::optional<int> signalled() const { return signals_.caught(); }
  /// At the end, a message in a box that waits to be closed, unless a signal has come; one that
  /// comes while it stands ends the program at once.
  void tellAtTheEnd(const std::string& title, const std::string& message);

 private:
  void draw(const Stage& stage);

  EndSignals signals_;  // before SDL starts
  DesktopDevice device_;
  Window window_;
  SystemFont font_;
  MixerSpeaker speaker_;
  Renderer renderer_;
  DrawList frame_;
};

}  // namespace engine
