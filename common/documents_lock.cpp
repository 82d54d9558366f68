/*
 * Holds an exclusive lock on the documents folder through an open descriptor for as long as the
 * object lives. A refusal is thrown in the language of the saves, which is read without needing
 * the lock.
 */
#include "common/documents_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/saved_state.h"
#include "common/translate.h"

namespace pellmire {
namespace {

/// The text in the language of the saves, read without changing any file.
template <class... Arguments>
std::string told(const Paths& paths, Txt text, const Arguments&... arguments) {
  Settings settings;
  SavedState::peekLanguage(paths.documents, settings);
  const Translate translate(paths.assets / "texts.toml", settings);
  return fmt::format(fmt::runtime(translate(text)), arguments...);
}

}  // namespace

DocumentsLock::DocumentsLock(const Paths& paths) {
  const std::string folder = paths.documents.string();
  std::error_code unknown;  // then opening it says why
  std::filesystem::create_directories(paths.documents, unknown);
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw FolderRefused(told(paths, Txt::txtFolderUnusable, folder, std::strerror(errno)));
  }
  // Without LOCK_NB the call would wait until the other game ends; with it, a held lock gives
  // EWOULDBLOCK at once.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // Kept first, since close may change errno. The close belongs here because a constructor that
  // throws never reaches the destructor.
  const int error = errno;
  ::close(descriptor_);
  descriptor_ = -1;
  if (error == EWOULDBLOCK) throw FolderRefused(told(paths, Txt::txtAlreadyRunning, folder));
  throw FolderRefused(told(paths, Txt::txtFolderUnusable, folder, std::strerror(error)));
}

DocumentsLock::~DocumentsLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace pellmire
