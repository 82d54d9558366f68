#include "common/documents_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "common/saved_state.h"
#include "common/translate.h"

namespace pellmire {
namespace {

constexpr const char* lockFile = "pellmire.lock";

std::string alreadyRunning(const Paths& paths) {
  Settings settings;
  SavedState::peekLanguage(paths.documents, settings);
  const Translate translate(paths.assets / "texts.toml", settings);
  return fmt::format(fmt::runtime(translate(Txt::txtAlreadyRunning)), paths.documents.string());
}

}  // namespace

DocumentsLock::DocumentsLock(const Paths& paths) {
  const std::string file = (paths.documents / lockFile).string();
  descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ < 0) descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(descriptor_);
  descriptor_ = -1;
  if (error == EWOULDBLOCK) throw AlreadyRunning(alreadyRunning(paths));
}

DocumentsLock::~DocumentsLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace pellmire
