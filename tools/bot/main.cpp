#include <fmt/core.h>

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "tools/bot/bot.h"

namespace pellmire {
namespace {

/// Returns whether the level was won.
bool report(const std::string& name) try {
  constexpr std::array cups{"", "gold", "silver", "bronze", "lost"};
  Driver driver;
  driver.open(name);
  const Cup cup = playLevel(driver);
  const Record& scene = driver.level().scene;
  fmt::print("{:<11} {:<7} lives {}/{}, money left {}\n", name, cups[static_cast<std::size_t>(cup)],
             scene.lifeEXIT, scene.MAXlifeEXIT, scene.GAVNO);
  return isWon(cup);
} catch (const std::exception& error) {
  fmt::print("{:<11} {}\n", name, error.what());
  return false;
}

}  // namespace
}  // namespace pellmire

/// pellmire-bot [level_1_5 ...]: plays the levels named, or all, and prints the cups.
int main(int argc, char** argv) {
  const std::vector<std::string> named(argv + 1, argv + argc);
  bool allWon = true;
  for (const std::string& name :
       named.empty() ? pellmire::scenesInEdition(pellmire::Mode::defense) : named) {
    allWon = pellmire::report(name) && allWon;
  }
  return allWon ? 0 : 1;
}
