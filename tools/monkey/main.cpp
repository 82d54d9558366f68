/*
 * Plays the game at random from many starting scenes and fails on the first exception or logged
 * message. rampage gives each start an equal share of ticks and spends it on one or more fresh
 * games, each with its own Driver and Monkey. At the end it prints how many ticks were spent in
 * each scene.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "common/scene_names.h"
#include "tools/monkey/monkey.h"

namespace pellmire {
namespace {

struct Start {
  std::string scene;  ///< Empty for the logo.
  std::string argument;
};

std::vector<Start> everyStart() {
  std::vector<Start> starts{{},
                            {"menu"},
                            {"games"},
                            {"worlds"},
                            {"levels", "1"},
                            {"levels", "3"},
                            {"levels_runner"},
                            {"achivments"},
                            {"help"},
                            {"info"},
                            {"exit"},
                            {"editor", "defense"},
                            {"editor", "runner"}};
  // The scenes of both editions are added to the fixed list, and are opened without an argument.
  for (const Mode mode : {Mode::defense, Mode::runner}) {
    for (const std::string& name : scenesInEdition(mode)) starts.push_back({name});
  }
  return starts;
}

/// Shares the ticks among all the scenes as starting points; the monkey goes on wherever it gets.
void rampage(int ticks, std::uint32_t seed) {
  constexpr std::array screens{Size{960, 640}, Size{1920, 1080}, Size{1024, 768}};
  const TemporaryDirectory documents;
  const std::vector<Start> starts = everyStart();
  // The 1 makes sure that each start gets a tick even when there are fewer ticks than starts. With
  // 100 ticks and 30 starts the share is 1 + 3 = 4, so the total can come out above what was
  // asked.
  const int share = 1 + ticks / static_cast<int>(starts.size());
  std::map<std::string, int> ticksIn;
  for (const Start& start : starts) {
    // Each new game takes the next seed, which also picks the screen: seed 1 gives 1920 by 1080,
    // seed 2 gives 1024 by 768.
    for (int left = share; left > 0; ++seed) {
      Driver game(
          {.documents = documents.path(), .screen = screens[seed % screens.size()], .seed = seed});
      if (!start.scene.empty()) game.open(start.scene, start.argument);
      Monkey monkey(game, seed);
      for (int turn = 0; turn < 3000 && left > 0 && !game.app().stage.ended(); ++turn, --left) {
        monkey.step();
        // Asked after the step, so a tick counts for the scene that it led to.
        ++ticksIn[game.scene()];
      }
      if (!game.output().log.empty()) throw std::runtime_error(game.output().log.front());
    }
  }
  for (const auto& [scene, count] : ticksIn) fmt::print("{:<14} {:>7} ticks\n", scene, count);
}

}  // namespace
}  // namespace pellmire

int main(int argc, char** argv) try {
  int ticks = 1'000'000;
  std::uint32_t seed = 1;
  CLI::App options("Plays every scene of Pellmire at random; best run under the sanitizers.");
  options.add_option("--ticks", ticks, "How many in all")->capture_default_str();
  options.add_option("--seed", seed)->capture_default_str();
  CLI11_PARSE(options, argc, argv);
  pellmire::rampage(ticks, seed);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
