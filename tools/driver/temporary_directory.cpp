/*
 * Makes a uniquely named directory under the system's temporary path, and removes it with its
 * contents on destruction.
 */
#include "tools/driver/temporary_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace pellmire {

TemporaryDirectory::TemporaryDirectory() : owner_(getpid()) {
  std::string name = std::filesystem::temp_directory_path() / "pellmire-XXXXXX";
  // mkdtemp writes the final name over the X's in place.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  if (getpid() == owner_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace pellmire
