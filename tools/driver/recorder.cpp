/*
 * Translates effect files into Sound values and stores log lines.
 */
#include "tools/driver/recorder.h"

#include <algorithm>
#include <cassert>
#include <ostream>

namespace pellmire {

void Recorder::playEffect(std::string_view file) {
  // The position in soundEffects becomes the Sound value, so both must keep the same order.
  const auto* effect = std::ranges::find(soundEffects, file, &SoundEffect::file);
  assert(effect != soundEffects.end());
  output.sounds.push_back(static_cast<Sound>(effect - soundEffects.begin()));
}

void Recorder::log(std::string_view line) {
  output.log.emplace_back(line);
  if (console_) *console_ << line << '\n';
}

}  // namespace pellmire
