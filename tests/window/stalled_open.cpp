// Loaded before the C library into a program under test, this makes every open of a file whose
// path ends in $PELLMIRE_STALL_OPEN never come back, as on a drive that has stopped answering.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace {

using Open = int (*)(const char*, int, ...);

bool stalls(const char* path) {
  const char* name = std::getenv("PELLMIRE_STALL_OPEN");
  return path && name && *name && std::string_view(path).ends_with(name);
}

mode_t modeOf(int flags, va_list rest) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
}

int openBy(const char* path, int flags, mode_t mode) {
  while (stalls(path)) pause();  // a signal's handler runs, and the open goes on standing still
  const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
  return real(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = modeOf(flags, rest);
  va_end(rest);
  return openBy(path, flags, mode);
}

// The same call under the name by which some libraries reach it.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
