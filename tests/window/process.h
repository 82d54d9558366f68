#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace pellmire {

/// A shell command that runs beside the test and does not outlive it.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// The next line of its standard output, without the line end; empty when there is no more.
  std::string readLine();
  void signal(int number) const;
  /// Waits for its end; returns the exit status, or -1 if a signal killed it.
  int wait();
  /// The same, if it ends within `patience`.
  std::optional<int> wait(std::chrono::milliseconds patience);

 private:
  pid_t id_ = 0;  ///< 0 once it has ended.
  std::FILE* output_ = nullptr;
};

}  // namespace pellmire
