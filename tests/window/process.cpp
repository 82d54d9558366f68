/*
 * Runs a shell command as a child process, with its standard output on a pipe. A nonzero id_ means
 * that the child has not been waited for yet; both waits clear it, since the system may then give
 * the number to another process. The pipe stays open until the destructor, so what the child wrote
 * can still be read after its end.
 */
#include "tests/window/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

namespace pellmire {
namespace {

int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

Process::Process(const std::string& command) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + command);
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A test that runs in the background has SIGINT ignored, and one run by nohup SIGHUP.
    for (const int number : {SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
    dup2(ends[1], STDOUT_FILENO);
    // With exec the command takes the shell's place, so id_ is the command's own and signals reach
    // it directly.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  // While this copy of the writing end stayed open, readLine would never come to the end of the
  // output.
  close(ends[1]);
  output_ = fdopen(ends[0], "r");
}

Process::~Process() {
  if (id_ != 0) {
    signal(SIGTERM);
    wait();
  }
  std::fclose(output_);
}

std::string Process::readLine() {
  std::string line;
  for (int c = 0; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
  return line;
}

void Process::signal(int number) const {
  if (id_ != 0) kill(id_, number);
}

int Process::wait() {
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return exitStatus(status);
}

std::optional<int> Process::wait(std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  for (const auto end = Clock::now() + patience; id_ != 0 && Clock::now() < end;) {
    int status = 0;
    if (waitpid(id_, &status, WNOHANG) == id_) {
      id_ = 0;
      return exitStatus(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // After a timeout id_ is kept, so the caller can still signal the child and wait again.
  return std::nullopt;
}

}  // namespace pellmire
