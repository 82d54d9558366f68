#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"
#include "engine/picture.h"

namespace pellmire {

/// Every picture that the game names, each frame of a strip as one, by file.
std::map<std::string_view, std::vector<Picture>> namedPictures();

/// The files of all its pictures, sounds and tunes.
std::set<std::string_view> namedFiles();

/// Throws one line that names a file that is missing. Files are decoded only when they are first
/// needed, which could be in the middle of a level.
void requireAssets(const std::filesystem::path& assets);

}  // namespace pellmire
