#pragma once

#include <optional>
#include <string>

namespace engine {

/// Catches the signals that end a program from outside: SIGINT, SIGTERM and SIGHUP. The first is
/// only noted, so that the program ends in its own time; from then on any of them ends it at once,
/// as it would without this. One that the program was started with ignored stays ignored.
///
/// One at a time in a process, since a handler can reach nothing but what is shared by all. Made
/// before SDL starts, it keeps SDL's own handlers away.
class EndSignals {
 public:
  /// Throws if another is watching.
  EndSignals();
  /// Puts back what the signals did before.
  ~EndSignals();

  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  /// The number of the first that came.
  std::optional<int> caught() const;
  /// Becomes readable once one has come, to wake a wait.
  int descriptor() const;
  /// From now on any of them ends the program at once; gives the one that came before, if any.
  std::optional<int> endAtOnce();
};

/// "SIGTERM"; the number for any other.
std::string signalName(int number);

}  // namespace engine
