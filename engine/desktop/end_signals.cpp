/*
 * Notes the first end signal in a global that the handler and the program share, and wakes a
 * waiting reader through a pipe. The constructor saves the earlier actions and installs the
 * handler; the handler itself puts them back, so the next signal acts as it did before. The
 * destructor and endAtOnce() restore them too.
 */
#include "engine/desktop/end_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<int, const char*>, 3> watched{
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}};

/// What the handler shares with the program. A handler can reach nothing but a global, and may use
/// only lock-free atomics and the calls that are safe in it (sigaction, write).
struct Shared {
  std::atomic<bool> watching{false};
  std::atomic<int> caught{0};
  // True only where the handler was installed, so that putBack() leaves an ignored signal alone.
  std::array<bool, watched.size()> handled{};
  std::array<struct sigaction, watched.size()> before{};
  std::array<int, 2> wake{-1, -1};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

Shared shared;

void putBack() {
  for (std::size_t i = 0; i < watched.size(); ++i) {
    if (shared.handled[i]) sigaction(watched[i].first, &shared.before[i], nullptr);
  }
}

extern "C" void note(int number) {
  // The signal may interrupt code that is about to read errno, which the calls below can change.
  const int kept = errno;
  int none = 0;
  // Succeeds only while the number is 0, so the first signal is the one remembered.
  shared.caught.compare_exchange_strong(none, number);
  putBack();
  const char byte = 1;
  // The result does not matter: the byte only has to make the reading end readable, and the pipe
  // never blocks the handler.
  [[maybe_unused]] const ssize_t written = write(shared.wake[1], &byte, 1);
  errno = kept;
}

}  // namespace

EndSignals::EndSignals() {
  if (shared.watching.exchange(true)) throw std::logic_error("the end signals are watched already");
  if (pipe2(shared.wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    // The destructor does not run when a constructor throws, so the claim is given up here.
    shared.watching = false;
    throw std::runtime_error("cannot make a pipe for the end signals");
  }
  // Forgets what an earlier watcher caught.
  shared.caught = 0;
  // Otherwise they become a quit event, which nothing hears once the loop has ended.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction noting {};
  noting.sa_handler = note;
  noting.sa_flags = SA_RESTART;
  sigemptyset(&noting.sa_mask);
  // Holds back the other watched signals while the handler runs, so none breaks in before it is
  // done.
  for (const auto& [number, name] : watched) sigaddset(&noting.sa_mask, number);
  for (std::size_t i = 0; i < watched.size(); ++i) {
    sigaction(watched[i].first, nullptr, &shared.before[i]);
    const bool ignored =
        (shared.before[i].sa_flags & SA_SIGINFO) == 0 && shared.before[i].sa_handler == SIG_IGN;
    // Set before the handler goes in, because a signal may arrive at once and putBack() relies on
    // it.
    shared.handled[i] = !ignored;
    if (!ignored) sigaction(watched[i].first, &noting, nullptr);
  }
}

EndSignals::~EndSignals() {
  // Comes before the pipe is closed, so that a later signal does not make the handler write to a
  // closed descriptor.
  putBack();
  shared.handled = {};
  for (int& end : shared.wake) close(std::exchange(end, -1));
  shared.watching = false;
}

std::optional<int> EndSignals::caught() const {
  const int number = shared.caught;
  return number == 0 ? std::nullopt : std::optional(number);
}

int EndSignals::descriptor() const { return shared.wake[0]; }

std::optional<int> EndSignals::endAtOnce() {
  putBack();
  return caught();
}

std::string signalName(int number) {
  for (const auto& [watchedNumber, name] : watched) {
    if (watchedNumber == number) return name;
  }
  return "signal " + std::to_string(number);
}

}  // namespace engine
