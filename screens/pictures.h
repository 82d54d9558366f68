#pragma once

#include <array>

#include "common/vocabulary.h"
#include "engine/picture.h"

/// The pictures of the information screens; the shell shares the first three.
namespace pellmire::pictures {

constexpr Picture bkg{"bkg.png"};
constexpr Picture pole{"pole.png"};
constexpr Picture Lock{"Lock.png"};
constexpr Strip achivments{"achivments_strip23.png", {95, 95}, 23};
constexpr Strip btnHelp{"btnHelp_strip2.png", {130, 100}, 2};

inline constexpr std::array ofScreens{bkg, pole, Lock};
inline constexpr std::array stripsOfScreens{achivments, btnHelp};

}  // namespace pellmire::pictures
