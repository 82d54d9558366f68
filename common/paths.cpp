#include "common/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace pellmire {
namespace fs = std::filesystem;
namespace {

fs::path fromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

Paths findPaths(const fs::path& given) {
  std::error_code ignored;  // the saved state reports each file that it cannot write
  // Made whole once: the folder stays where it was given whatever the working directory does.
  const fs::path documents = given.empty() ? given : fs::absolute(given);
  fs::create_directories(documents, ignored);

  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = program.parent_path() / "share/pellmire";
  for (const fs::path& data : {installed, program.parent_path(), fs::path(PELLMIRE_SOURCE_DIR)}) {
    if (fs::is_directory(data / "assets", ignored)) {
      return {data / "assets", data / "levels", documents};
    }
  }
  throw std::runtime_error((installed / "assets").string() + ": the directory is missing");
}

/// From the environment, else from the user database.
fs::path home() {
  fs::path home = fromEnvironment("HOME");
  if (home.empty()) {
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) home = user->pw_dir;
  }
  return home;
}

fs::path userDocuments() {
  const fs::path data = fromEnvironment("XDG_DATA_HOME");
  const fs::path folder = (data.is_absolute() ? data : home() / ".local/share") / "pellmire";
  return folder.is_absolute() ? folder : fs::path();
}

fs::path documentsFolder(const fs::path& given) {
  if (given.empty()) {
    throw std::runtime_error(
        "no folder for the saves: there is no home folder, or --documents was empty; give "
        "--documents DIR");
  }
  return given;
}

}  // namespace pellmire
