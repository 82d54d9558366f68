#pragma once

#include <filesystem>
#include <string>

namespace pellmire {

/// The settings that belong to a release, not to a player.
struct Deployment {
  std::string analyticsKey;  ///< Never logged.
  std::string publisherId;   ///< Never logged; without one no banner is drawn.
  std::string storePage;
  std::string fullEditionPage;
  std::string website;
};

/// Throws one line that names the file if it is missing or malformed.
Deployment readDeployment(const std::filesystem::path& file);

}  // namespace pellmire
