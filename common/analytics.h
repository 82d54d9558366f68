#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pellmire {

/// Keeps the named events. Nothing leaves the machine.
class Analytics {
 public:
  void logEvent(std::string name) { events_.push_back(std::move(name)); }

  /// The events since the last call.
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

 private:
  std::vector<std::string> events_;
};

}  // namespace pellmire
