/*
 * Makes the save folder and holds an exclusive flock on it, with an inotify watch on its parent.
 * The constructor and remake both call makeFolder first and then take, which opens, locks and
 * watches. stillOurs compares the folder locked with the one now at the path. gone uses only
 * `watcher_` and `watched_`, which stillOurs and remake leave unchanged, so it can run on another
 * thread.
 */
#include "saves/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace pellmire {
namespace {

namespace fs = std::filesystem;

/// Links followed before a chain of them is taken for a loop.
constexpr int mostLinks = 40;

std::string englishFor(FolderRefused::Reason reason, const fs::path& folder,
                       const std::string& cause) {
  if (reason == FolderRefused::Reason::taken) {
    return fmt::format("another game keeps its saves in {}", folder.string());
  }
  return fmt::format("the save folder {} cannot be opened: {}", folder.string(), cause);
}

}  // namespace

// The base is built before the members, so the message is made while `folder` and `cause` still
// hold their values.
FolderRefused::FolderRefused(Reason reason, fs::path folder, std::string cause,
                             const std::string& words)
    : std::runtime_error(words.empty() ? englishFor(reason, folder, cause) : words),
      reason(reason),
      folder(std::move(folder)),
      cause(std::move(cause)) {}

std::optional<SaveTrouble> makeFolder(const fs::path& folder) {
  std::error_code failed;
  fs::path target = folder;
  for (int link = 0; link < mostLinks && fs::is_symlink(fs::symlink_status(target, failed));
       ++link) {
    const fs::path next = fs::read_symlink(target, failed);
    if (failed) break;
    // A relative link counts from the folder it lies in: /home/a/saves naming ../b leads to
    // /home/a/../b.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  if (fs::exists(fs::status(target, failed))) {
    return fs::is_directory(target, failed) ? std::nullopt : std::optional(SaveTrouble::notFolder);
  }
  fs::create_directories(target, failed);
  if (!failed) return std::nullopt;
  if (failed == std::errc::no_space_on_device) return SaveTrouble::full;
  if (failed == std::errc::filename_too_long) return SaveTrouble::tooLong;
  // A full disk and a long name are told as such even behind a link; other failures there become
  // danglingLink, which the constructor of FolderLock refuses.
  if (target != folder) return SaveTrouble::danglingLink;
  if (failed == std::errc::not_a_directory || failed == std::errc::file_exists) {
    return SaveTrouble::notFolder;
  }
  return SaveTrouble::denied;
}

namespace {

fs::path watchedOf(const fs::path& folder) {
  std::error_code failed;
  const fs::path whole = fs::absolute(folder, failed).lexically_normal();
  // "/home/a/saves/" has an empty file name, so its parent path, "/home/a/saves", is taken; gone
  // needs the last name to compare with events.
  return whole.has_filename() ? whole : whole.parent_path();
}

}  // namespace

FolderLock::FolderLock(fs::path folder) : folder_(std::move(folder)), watched_(watchedOf(folder_)) {
  watcher_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // A folder that cannot be made is told when the saves fail; a link to one is refused, since
  // what it names cannot be locked.
  if (makeFolder(folder_) == SaveTrouble::danglingLink) {
    // The destructor does not run after a throw from the constructor, so the watcher is closed by
    // hand.
    if (watcher_ >= 0) ::close(watcher_);
    throw FolderRefused(FolderRefused::Reason::unusable, folder_,
                        "it is a link to a folder that is not there and cannot be made", {});
  }
  const int error = take();
  // With no folder there the object stands without a lock, and stillOurs is false until remake
  // succeeds.
  if (error == 0 || error == ENOENT || error == ENOTDIR) return;
  const FolderRefused::Reason reason =
      error == EWOULDBLOCK ? FolderRefused::Reason::taken : FolderRefused::Reason::unusable;
  const std::string cause = std::strerror(error);
  if (watcher_ >= 0) ::close(watcher_);
  throw FolderRefused(reason, folder_, cause, {});
}

FolderLock::~FolderLock() {
  // Closing the descriptor also gives up the lock, unless a forked process still holds it open.
  if (descriptor_ >= 0) ::close(descriptor_);
  if (watcher_ >= 0) ::close(watcher_);
}

// The other is left with -1 in both descriptors, so that its destructor does not close what now
// belongs here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)),
      watched_(std::move(other.watched_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      watcher_(std::exchange(other.watcher_, -1)) {}

int FolderLock::take() {
  // Closed first because flock sets two openings of one folder against each other even within a
  // process: the old lock would refuse the new one. If a later step fails, no lock is held.
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  const int descriptor = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved because close may change errno.
    const int error = errno;
    ::close(descriptor);
    return error;
  }
  descriptor_ = descriptor;
  // The folder's own events wait while it is held open, so its parent is watched.
  if (watcher_ >= 0) {
    // Watching the same parent again updates the watch already there, so repeated calls do not
    // pile up.
    inotify_add_watch(watcher_, watched_.parent_path().c_str(),
                      IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
  }
  return 0;
}

bool FolderLock::stillOurs() const {
  struct stat locked {};
  struct stat standing {};
  if (descriptor_ < 0 || ::fstat(descriptor_, &locked) != 0) return false;
  if (::stat(folder_.c_str(), &standing) != 0) return false;
  // A folder deleted and made anew has the same path but another inode. The open descriptor keeps
  // the old inode in use, so its number cannot be given out again meanwhile.
  return locked.st_nlink > 0 && locked.st_dev == standing.st_dev &&
         locked.st_ino == standing.st_ino;
}

std::optional<SaveTrouble> FolderLock::remake() {
  if (const std::optional<SaveTrouble> unmade = makeFolder(folder_)) return unmade;
  const int error = take();
  if (error == 0) return std::nullopt;
  if (error == EWOULDBLOCK) return SaveTrouble::taken;
  return error == ENOTDIR ? SaveTrouble::notFolder : SaveTrouble::denied;
}

bool FolderLock::gone() {
  if (watcher_ < 0) return false;
  const std::string name = watched_.filename().string();
  alignas(inotify_event) std::array<char, 4096> events{};
  bool told = false;
  // The descriptor does not block, so read fails once the queue is empty and ends the loop.
  // Reading goes on after a match, lest old events be told at the next call.
  for (ssize_t size = 0; (size = ::read(watcher_, events.data(), events.size())) > 0;) {
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
      // IN_IGNORED says that the watch itself has ended, after which no more events come from it.
      const bool parentGone = (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0;
      if (parentGone || (event->len > 0 && name == event->name)) told = true;
      // Events vary in length: the 16 bytes of the struct, then `len` bytes of padded name, so a
      // `len` of 16 moves on by 32.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return told;
}

}  // namespace pellmire
