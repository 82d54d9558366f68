#pragma once

#include <array>

#include "common/vocabulary.h"
#include "engine/picture.h"

/// The pictures that only the shell draws.
namespace pellmire::pictures {

constexpr Picture logo{"logo.png"};
constexpr Picture bkgLoading{"bkgLoading.png"};
constexpr Picture gameName{"gameName.png"};
constexpr Picture fullEdition{"BuyAdFreeVersion.png"};

inline constexpr auto worlds =
    std::to_array<Picture>({{"world1.png"}, {"world2.png"}, {"world3.png"}, {"world4.png"}});

inline constexpr auto screenshots = std::to_array<Picture>({
    {"Screen1.jpg"},
    {"Screen2.jpg"},
    {"Screen3.jpg"},
    {"Screen4.jpg"},
    {"Screen5.jpg"},
    {"Screen6.jpg"},
    {"Screen7.jpg"},
    {"Screen8.jpg"},
});

/// Play, defence mode, runner mode, coming soon.
constexpr Strip StartSet{"start_strip4.png", {150, 150}, 4};
/// Numbered like `Language`.
constexpr Strip languageFlags{"flags_strip2.png", {100, 75}, 2};
/// No stars to three stars.
constexpr Strip btnLevelRunner{"btnLevelRunner_strip4.png", {150, 150}, 4};

inline constexpr std::array ofShell{logo, bkgLoading, gameName, fullEdition};
inline constexpr std::array stripsOfShell{StartSet, languageFlags, btnLevelRunner};

}  // namespace pellmire::pictures
