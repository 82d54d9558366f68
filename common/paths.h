#pragma once

#include <filesystem>

namespace pellmire {

struct Paths {
  std::filesystem::path assets;
  std::filesystem::path levels;     ///< Holds defence/ and runner/.
  std::filesystem::path documents;  ///< The player's saved state.
};

/// Finds the game's data from where the running program lies, installed or in its build
/// directory, and creates `documents` if it can. Throws if there is no data.
Paths findPaths(const std::filesystem::path& documents);

/// The game's folder in the user's XDG data directory; empty if the user has no home folder.
std::filesystem::path userDocuments();

/// The folder to keep the saves in, as given or by default; throws if it is empty.
std::filesystem::path documentsFolder(const std::filesystem::path& given);

}  // namespace pellmire
