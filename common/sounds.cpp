#include "common/sounds.h"

namespace pellmire {

void Sounds::loadEffects() {
  for (const SoundEffect& effect : soundEffects) speaker_.loadEffect(effect.file);
}

void Sounds::play(Sound sound) {
  if (settings_.on(Setting::SOUND)) {
    speaker_.playEffect(soundEffects[static_cast<std::size_t>(sound)].file);
  }
}

void Sounds::switchMusic(std::string_view track) {
  stopAll();
  backgroundMusic = track;
  playMusic();
}

void Sounds::playMusic() {
  if (settings_.on(Setting::MUSIC) && !backgroundMusic.empty()) speaker_.playMusic(backgroundMusic);
}

void Sounds::stopAll() { speaker_.stopAll(); }

void Sounds::releaseMusic() {
  stopAll();
  backgroundMusic = {};
}

}  // namespace pellmire
