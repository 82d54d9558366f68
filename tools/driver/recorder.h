#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/sounds.h"
#include "engine/platform.h"

namespace pellmire {

/// What the game has sent out of itself. Whoever reads a list may clear it.
struct Output {
  std::vector<Sound> sounds;
  std::string music;                ///< The track that is playing; empty in silence.
  std::vector<std::string> events;  ///< Analytics.
  std::vector<std::string> opened;  ///< Web addresses.
  std::vector<std::string> log;
};

/// Stands in for the speaker, the browser and the console, and writes down what reaches them.
class Recorder : public Speaker, public Device {
 public:
  /// The log is also written to `console`, if there is one.
  explicit Recorder(std::ostream* console) : console_(console) {}

  Output output;

  void loadEffect(std::string_view /*file*/) override {}
  void playEffect(std::string_view file) override;
  void playMusic(std::string_view file) override { output.music = file; }
  void stopAll() override { output.music.clear(); }

  void openAddress(std::string_view address) override { output.opened.emplace_back(address); }
  void log(std::string_view line) override;

 private:
  std::ostream* console_;
};

}  // namespace pellmire
