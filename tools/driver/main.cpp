#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tools/driver/script.h"

namespace {

using namespace pellmire;

/// Throws if the game cannot start or the script cannot be read.
bool drive(const DriverOptions& options, const std::string& scriptFile) {
  std::ifstream file(scriptFile);
  if (!scriptFile.empty() && (!file || std::filesystem::is_directory(scriptFile))) {
    throw std::runtime_error(scriptFile + ": the script cannot be read");
  }
  Driver driver(options);
  return runScript(driver, scriptFile.empty() ? std::cin : file, std::cout).empty();
}

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options{.console = &std::cerr};
  std::vector<int> screen{static_cast<int>(WIDTH), static_cast<int>(HEIGHT)};
  std::string script;

  CLI::App line("Plays Pellmire without a window: one command a line, each answered in JSON.");
  line.add_option("--documents", options.documents, "The saved state (default: a temporary one)");
  line.add_option("--levels", options.levels, "Level files to use in place of the game's own");
  line.add_option("--screen", screen, "The screen's size in pixels")
      ->option_text("WxH")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)  // or it takes the script for a third number
      ->check(CLI::Range(1, 16384));
  line.add_option("--seed", options.seed, "The seed of the random numbers");
  line.add_option("script", script, "The commands (default: standard input)");
  CLI11_PARSE(line, argc, argv);
  options.screen = {static_cast<float>(screen[0]), static_cast<float>(screen[1])};

  std::signal(SIGPIPE, SIG_IGN);  // a reader that leaves early must not prevent the tidying up
  try {
    return drive(options, script) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    answerFailure(std::cout, error.what());
    return EXIT_FAILURE;
  }
}
