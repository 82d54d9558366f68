#pragma once

#include "common/vocabulary.h"
#include "engine/picture.h"

/// The pictures that only the shell draws.
namespace pellmire::pictures {

constexpr Picture logo{"logo.png"};
constexpr Picture bkgLoading{"bkgLoading.png"};
constexpr Picture rays{"rays.png"};
constexpr Picture gameName{"gameName.png"};

}  // namespace pellmire::pictures
