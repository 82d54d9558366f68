/*
 * Reads levels and limits from the command line, plays the levels one after another and turns the
 * results into an exit code. CLI11 writes the options into one Limits, and the LimitOption entries
 * then copy those that were really given onto the chosen base. report plays each level with a
 * Driver of its own and turns a std::exception into a level not won, so the run goes on to the
 * next.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "tools/bot/bot.h"

namespace pellmire {
namespace {

/// One named option for each limit; `keep` copies its field from the limits that were given.
struct LimitOption {
  CLI::Option* option;
  std::function<void(Limits&, const Limits&)> keep;
};

template <auto field>
LimitOption addLimit(CLI::App& line, Limits& given, const char* name, const char* text) {
  // CLI11 keeps a reference to the field and writes to it while parsing, so `given` has to outlive
  // the parse. The default in the help text is the field's value at this moment.
  return {line.add_option(name, given.*field, text)->capture_default_str(),
          [](Limits& limits, const Limits& from) { limits.*field = from.*field; }};
}

/// Returns whether the level was won.
bool report(const std::string& name, const Limits& limits) try {
  // Indexed by the number of the Cup, so the order has to match that enum.
  constexpr std::array cups{"", "gold", "silver", "bronze", "lost"};
  Driver driver(gameFor(limits));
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

/// Plays the defence levels named, or all, with a person's limits unless told otherwise, and
/// prints the cups. Exits with 0 if every one was won, 1 if not, 2 if it could not play.
int main(int argc, char** argv) try {
  using pellmire::Limits;
  // Starts as a person's limits so that the help shows those as the defaults.
  Limits given = Limits::person();
  bool unlimited = false;
  std::vector<std::string> named;

  CLI::App line(
      "Plays defence levels by touches alone, with a person's reactions, aim and pace, and prints\n"
      "the cups. Each limit is one option; 0 lifts it.");
  line.add_option("levels", named, "Such as level_2_7 (default: every defence level)");
  line.add_flag("--unlimited", unlimited,
                "A quick player who sees each tick as it comes and taps exactly; the limits given "
                "beside it still hold");
  const std::array limits{
      pellmire::addLimit<&Limits::sightLag>(line, given, "--lag",
                                            "Acts on what the screen showed so many ticks before"),
      pellmire::addLimit<&Limits::tapScatter>(
          line, given, "--scatter", "Taps land at most so far from their aim, in content units"),
      pellmire::addLimit<&Limits::tapsPerSecond>(line, given, "--taps-per-second",
                                                 "Taps no oftener"),
      pellmire::addLimit<&Limits::panTicks>(line, given, "--pan-ticks",
                                            "Ticks that a drag of the level takes"),
      pellmire::addLimit<&Limits::chooseTicks>(line, given, "--choose-ticks",
                                               "Ticks from a weapon's button back to the level"),
      pellmire::addLimit<&Limits::seed>(
          line, given, "--seed",
          "Of the game's dice (launches, summoned monsters) and of where the taps land: each seed "
          "is a game of its own"),
  };
  for (const auto& limit : limits) limit.option->check(CLI::NonNegativeNumber);
  // Returns from main on --help or a bad option, with CLI11's own exit code, before any level is
  // played.
  CLI11_PARSE(line, argc, argv);

  Limits chosen = unlimited ? Limits::none() : Limits::person();
  // `--unlimited --lag 4` gives a lag of 4 and everything else from none(). Copying the options
  // that were not given as well would bring the person's values back.
  for (const auto& limit : limits) {
    if (limit.option->count() > 0) limit.keep(chosen, given);
  }
  bool allWon = true;
  for (const std::string& name :
       named.empty() ? pellmire::scenesInEdition(pellmire::Mode::defense) : named) {
    // report stands first, so that a lost level does not keep the later ones from being played.
    allWon = pellmire::report(name, chosen) && allWon;
  }
  return allWon ? 0 : 1;
} catch (const std::exception& error) {
  // An exception caught in report leads to exit code 1; only one thrown outside it ends up here.
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
