#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform.h"

namespace engine {

/// Plays through the system's audio device, or in silence if there is none. Either way a file
/// that is missing throws an error that names it.
class MixerSpeaker : public Speaker {
 public:
  explicit MixerSpeaker(std::filesystem::path assets);
  ~MixerSpeaker() override;

  void loadEffect(std::string_view file) override;
  void playEffect(std::string_view file) override;
  void playMusic(std::string_view file) override;
  void stopAll() override;

  /// Holds everything that is playing where it is, or lets it go on.
  void setPaused(bool paused);

 private:
  class Output;

  std::filesystem::path pathOf(std::string_view file) const;

  std::filesystem::path assets_;
  std::unique_ptr<Output> output_;  ///< Empty without a device.
};

}  // namespace engine
