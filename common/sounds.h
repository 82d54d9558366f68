#pragma once

#include <array>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/platform.h"
#include "saves/settings.h"

namespace pellmire {

enum class Sound {
  sndButton,
  sndGudok,
  sndExplode,
  sndICEexplode,
  sndThrow,
  sndFart1,
  sndDamage,
  sndCrush,
  sndFaster,
  sndBoxer,
  sndWMboom,
  sndAnvil,
  sndBubble,
  sndShowVihod,
  sndBuy,
  sndPunch,
  sndTakeMedal,
  sndEndStar,
  sndLevelComplete,
  sndLevelLose
};

struct SoundEffect {
  std::string_view name;
  std::string_view file;
};

/// In the order of `Sound`.
inline constexpr auto soundEffects = std::to_array<SoundEffect>({
    {"sndButton", "sndButton.ogg"},
    {"sndGudok", "gudok.ogg"},
    {"sndExplode", "explode.ogg"},
    {"sndICEexplode", "ICE.ogg"},
    {"sndThrow", "throw.ogg"},
    {"sndFart1", "fart1.ogg"},
    {"sndDamage", "Damage.ogg"},
    {"sndCrush", "crush.ogg"},
    {"sndFaster", "faster.ogg"},
    {"sndBoxer", "boxer.ogg"},
    {"sndWMboom", "wmBoom.ogg"},
    {"sndAnvil", "anvil.ogg"},
    {"sndBubble", "bubble.ogg"},
    {"sndShowVihod", "showVihod.ogg"},
    {"sndBuy", "buy.ogg"},
    {"sndPunch", "sndPunch.ogg"},
    {"sndTakeMedal", "sndTakeMedal.ogg"},
    {"sndEndStar", "sndEndStar.ogg"},
    {"sndLevelComplete", "sndLevelComplete.ogg"},
    {"sndLevelLose", "Lose.ogg"},
});

namespace music {
constexpr std::string_view mainMenu = "MAIN MENU.ogg";
constexpr std::string_view komiks = "KOMIKS.ogg";
constexpr std::string_view light1 = "LIGHT1.ogg";
constexpr std::string_view light2 = "LIGHT2.ogg";
inline constexpr std::array all{mainMenu, komiks, light1, light2};
}  // namespace music

/// The effects and the one music stream, under the switches `SOUND` and `MUSIC`.
class Sounds {
 public:
  Sounds(Speaker& speaker, const Settings& settings) : speaker_(speaker), settings_(settings) {}

  void loadEffects();
  void play(Sound sound);

  /// Stops all sound, makes `track` the `backgroundMusic` and plays it.
  void switchMusic(std::string_view track);
  /// Plays the `backgroundMusic` from its start, in a loop.
  void playMusic();
  void stopAll();
  /// Stops all sound and leaves no `backgroundMusic`.
  void releaseMusic();

 private:
  Speaker& speaker_;
  const Settings& settings_;
  std::string_view backgroundMusic;
};

}  // namespace pellmire
