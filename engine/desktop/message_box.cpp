#include "engine/desktop/message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace engine {
namespace {

/// SDL shows the box from a process of its own, which would stay on the screen after the game had
/// been killed. The program's process while it shows a box, for what it starts meanwhile to die
/// with it; a handler of forks can reach nothing but a global.
std::atomic<pid_t> showing{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

void dieWithTheGame() {
  const pid_t game = showing;
  if (game == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game) _exit(0);  // it died before that could take hold
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& message) {
  static const bool watched = pthread_atfork(nullptr, nullptr, dieWithTheGame) == 0;
  showing = watched ? getpid() : 0;
  // It can be shown before SDL is set up; its failure says only that there is no display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
  showing = 0;
}

}  // namespace engine
