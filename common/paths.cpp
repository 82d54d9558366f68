#include "common/paths.h"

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

Paths findPaths(const fs::path& documents) {
  std::error_code ignored;  // the saved state reports each file that it cannot write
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

fs::path userDocuments() {
  const fs::path data = fromEnvironment("XDG_DATA_HOME");
  return (data.is_absolute() ? data : fromEnvironment("HOME") / ".local/share") / "pellmire";
}

}  // namespace pellmire
