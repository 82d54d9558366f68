#include <fmt/core.h>

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/bot/bot.h"

namespace pellmire {
namespace {

template <auto field>
void set(Limits& limits, const std::string& value) {
  using Value = std::remove_reference_t<decltype(limits.*field)>;
  limits.*field = static_cast<Value>(std::stod(value));
}

/// Each takes a number.
constexpr std::array limitOptions{
    std::pair{"--lag", &set<&Limits::sightLag>},
    std::pair{"--scatter", &set<&Limits::tapScatter>},
    std::pair{"--taps-per-second", &set<&Limits::tapsPerSecond>},
    std::pair{"--pan-ticks", &set<&Limits::panTicks>},
    std::pair{"--choose-ticks", &set<&Limits::chooseTicks>},
    std::pair{"--seed", &set<&Limits::seed>},
};

/// Returns whether the level was won.
bool report(const std::string& name, const Limits& limits) try {
  constexpr std::array cups{"", "gold", "silver", "bronze", "lost"};
  Driver driver;
  driver.open(name);
  const Cup cup = playLevel(driver, limits);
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

/// pellmire-bot [--unlimited] [--lag TICKS ...] [level_1_5 ...]: plays the levels named, or all,
/// with a person's limits unless told otherwise, and prints the cups.
int main(int argc, char** argv) try {
  using pellmire::Limits;
  Limits limits = Limits::person();
  std::vector<std::string> named;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const auto option = std::ranges::find(pellmire::limitOptions, word, [](const auto& option) {
      return std::string_view{option.first};
    });
    if (word == "--unlimited") {
      limits = Limits::none();
    } else if (option != pellmire::limitOptions.end() && i + 1 < argc) {
      option->second(limits, argv[++i]);
    } else {
      named.emplace_back(word);
    }
  }
  bool allWon = true;
  for (const std::string& name :
       named.empty() ? pellmire::scenesInEdition(pellmire::Mode::defense) : named) {
    allWon = pellmire::report(name, limits) && allWon;
  }
  return allWon ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
