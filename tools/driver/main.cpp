#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "engine/desktop/end_signals.h"
#include "tools/driver/script.h"
#include "tools/driver/stoppable_input.h"

namespace {

using namespace pellmire;

/// Added to the number of a signal that ended the program, as a shell reports it.
constexpr int signalStatus = 128;

/// The script's descriptor; throws if it cannot be read.
int openScript(const std::string& scriptFile) {
  if (scriptFile.empty()) return STDIN_FILENO;
  const int descriptor = std::filesystem::is_directory(scriptFile)
                             ? -1
                             : open(scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error(scriptFile + ": the script cannot be read");
  return descriptor;
}

/// Gives the exit status; throws if the game cannot start or the script cannot be read. A signal
/// that ends the program from outside stops the script before its next command; the game's end
/// then tries once more what waits to be saved, and names on the console what is still lost.
int drive(const DriverOptions& options, const std::string& scriptFile,
          const engine::EndSignals& signals) {
  StoppableInput lines(openScript(scriptFile), signals.descriptor(), !scriptFile.empty());
  std::istream script(&lines);
  Driver driver(options);
  if (!runScript(driver, script, std::cout).empty()) return EXIT_FAILURE;
  const std::optional<int> signal = signals.caught();
  if (!signal) return EXIT_SUCCESS;
  if (driver.app().saved.unkept() > 0) {
    std::cerr << "pellmire-drive: " << engine::signalName(*signal)
              << ": trying once more to save what waits; a second signal ends it at once\n";
  }
  return signalStatus + *signal;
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
    const engine::EndSignals signals;
    return drive(options, script, signals);
  } catch (const std::exception& error) {
    answerFailure(std::cout, error.what());
    return EXIT_FAILURE;
  }
}
