/*
 * Turns a played trail into a driver script, and such a script back into a plan. Writing compares
 * neighbouring moments and notes a touch wherever a control changes; reading adds up the waits and
 * ends the presses of each lifted finger. Plan ticks count from the tap on the start button, which
 * the script makes after `settlingTicks`.
 */
#include "tools/solver/replay.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>

#include "tools/driver/words.h"

namespace pellmire::solver {
namespace {

/// From the camp until the end window has saved the stars.
constexpr int endingTicks = 30;

std::string touchLines(const Screen& screen, const Moment& before, const Moment& after) {
  std::string lines;
  for (const Control control : allControls) {
    if (before.held(control) == after.held(control)) continue;
    const Vec2 button = controlPosition(screen, control);
    lines += fmt::format("{} {} {} {}\n", after.held(control) ? "down" : "up",
                         static_cast<int>(control), button.x, button.y);
  }
  return lines;
}

}  // namespace

std::string writeReplay(const Level& level, const Trail& trail, bool threeStars) {
  std::string script = fmt::format(
      "# Written by pellmire-solve. Fingers: 1 gravity, 2 shield, 3 punch, 4 jump.\n"
      "open {}\nwait {}\ntap {} {}\n",
      sceneName(level.scene.place()), settlingTicks, CENTRE.x, CENTRE.y);
  int written = 0;
  for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
    const std::string touches = touchLines(level.screen, trail[i], trail[i + 1]);
    if (touches.empty()) continue;
    // Touches belong to the earlier moment's tick, before the step that shows their effect.
    // Changes after ticks 10 and 25 give waits of 10 and 15.
    script += fmt::format("wait {}\n{}", trail[i].tick - written, touches);
    written = trail[i].tick;
  }
  // Comparing with an empty moment lifts whatever is still held. The trail must not be empty.
  script +=
      fmt::format("wait {}\n{}expect record.PAUSE 2\n", trail.back().tick - written + endingTicks,
                  touchLines(level.screen, trail.back(), {}));
  if (!threeStars) return script;
  return script + fmt::format("expect record.countKAKA {}\nexpect record.countMEDAL {}\n",
                              level.scene.AllKAKA, level.scene.AllMEDAL);
}

Plan readReplay(std::istream& script) {
  Plan plan;
  // Starts below zero so that the opening wait ends at tick 0, the tap.
  int tick = -settlingTicks;
  for (std::string line; std::getline(script, line);) {
    Words words(line);
    const std::string command = words.empty() ? "#" : words.word();
    if (command == "wait") {
      tick += words.number<int>();
    } else if (command == "down") {
      plan.push_back({static_cast<Control>(words.number<int>()), tick, forEver});
    } else if (command == "up") {
      const auto control = static_cast<Control>(words.number<int>());
      for (Press& press : plan) {
        // The minimum spares presses already lifted: one that ended at 14 keeps that when a later
        // one ends at 40. A press without a lift stays at `forEver`.
        if (press.control == control) press.up = std::min(press.up, tick);
      }
    } else if (command != "open" && command != "tap" && command != "expect" && command[0] != '#') {
      throw std::runtime_error(command + " has no place in a replay");
    }
  }
  return plan;
}

}  // namespace pellmire::solver
