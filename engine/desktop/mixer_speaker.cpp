/*
 * Plays sound effects and music through SDL_mixer, by way of an inner object that exists only if
 * the audio device could be opened at construction. Without it the calls are silent, though
 * loading an effect and starting music look for the file first and throw if it is missing. Effects
 * are decoded once and kept by path; only one piece of music is held at a time.
 */
#include "engine/desktop/mixer_speaker.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <utility>

#include "engine/desktop/sdl.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int effectsAtOnce = 32;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int forever = -1;

/// The sound libraries fill the console with complaints about every device that they do not find.
class MutedConsole {
 public:
  MutedConsole() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedConsole(const MutedConsole&) = delete;
  MutedConsole& operator=(const MutedConsole&) = delete;
  ~MutedConsole() {
    dup2(console_, STDERR_FILENO);
    close(console_);
  }

 private:
  // Initialised before the constructor's body runs, so it keeps the real stderr before `dup2`
  // replaces it.
  int console_ = dup(STDERR_FILENO);
};

}  // namespace

class MixerSpeaker::Output {
 public:
  static std::unique_ptr<Output> open() {
    // Declared before `output`, so the console is still muted while a failed output is torn down.
    const MutedConsole muted;
    auto output = std::make_unique<Output>();
    if (!output->audio_.running() ||
        Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
      return nullptr;
    }
    Mix_AllocateChannels(effectsAtOnce);
    return output;
  }

  // Chunks and music have to be freed while the mixer is still open. The audio subsystem is a
  // member and so ends after this body.
  ~Output() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  Mix_Chunk& effect(const std::filesystem::path& file) {
    // A failed load leaves an empty entry behind, which the next call tries to fill again.
    auto& chunk = effects_[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) sdl::fail("cannot load the sound " + file.string());
    return *chunk;
  }

  void playMusic(const std::filesystem::path& file) {
    // Frees the previous music, which also stops it, even when the new file fails to load.
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) sdl::fail("cannot load the music " + file.string());
    Mix_PlayMusic(music_.get(), forever);
  }

  void stopAll() {
    Mix_HaltChannel(allChannels);
    music_.reset();
  }

 private:
  sdl::Subsystem audio_{SDL_INIT_AUDIO};
  std::map<std::filesystem::path, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  sdl::Owned<Mix_Music, Mix_FreeMusic> music_;
};

MixerSpeaker::MixerSpeaker(std::filesystem::path assets)
    : assets_(std::move(assets)), output_(Output::open()) {}

MixerSpeaker::~MixerSpeaker() = default;

void MixerSpeaker::loadEffect(std::string_view file) {
  const std::filesystem::path path = pathOf(file);
  if (output_) output_->effect(path);
}

void MixerSpeaker::playEffect(std::string_view file) {
  // An effect that was not loaded beforehand is decoded here, which delays its first sound. With
  // all channels busy it is dropped.
  if (output_) Mix_PlayChannel(anyChannel, &output_->effect(assets_ / file), 0);
}

void MixerSpeaker::playMusic(std::string_view file) {
  const std::filesystem::path path = pathOf(file);
  if (output_) output_->playMusic(path);
}

void MixerSpeaker::stopAll() {
  if (output_) output_->stopAll();
}

void MixerSpeaker::setPaused(bool paused) {
  if (!output_) return;
  if (paused) {
    Mix_Pause(allChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(allChannels);
    Mix_ResumeMusic();
  }
}

std::filesystem::path MixerSpeaker::pathOf(std::string_view file) const {
  std::filesystem::path path = assets_ / file;
  if (!exists(path)) throw std::runtime_error("cannot find the sound " + path.string());
  return path;
}

}  // namespace engine
