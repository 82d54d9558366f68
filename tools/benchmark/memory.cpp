// Prints the peak memory of the game from launch until the menu has stood for a while, with every
// monster of this edition met and walking there, over that of an empty SDL window. It needs a
// display: `xvfb-run -a build-test/pellmire-memory`. If the game did not reach the menu and stay
// there, it says so and exits with 1, with no figure.

#include <SDL.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "core/objects/kinds.h"
#include "engine/clock.h"
#include "levels/level_file.h"
#include "saves/folder_lock.h"
#include "tools/driver/driver.h"
#include "tools/driver/temporary_directory.h"

namespace pellmire {
namespace {

using namespace std::chrono_literals;

constexpr int windowWidth = 960;
constexpr int windowHeight = 640;
/// How long the menu is watched once it is up: long enough for every monster to be drawn.
constexpr auto onTheMenu = 5s;

/// The most resident memory that the process has had so far, in kB; 0 once it has ended.
long peakOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

/// Runs `work` in a child and gives its peak, read just before the child ends.
template <class Work>
long peakOfChild(Work&& work) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    work();
    const long peak = peakOf(getpid());
    (void)!write(pipe[1], &peak, sizeof peak);
    _exit(0);
  }
  long peak = 0;
  close(pipe[1]);
  (void)!read(pipe[0], &peak, sizeof peak);
  close(pipe[0]);
  waitpid(child, nullptr, 0);
  return peak;
}

/// What the game's window has beneath it: a cleared window, shown for a second.
void emptyWindow() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        windowWidth, windowHeight, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  for (int frame = 0; frame < 30; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_for(33ms);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

/// The kinds that spawn in this edition's levels and run its courses.
std::set<Kind> kindsInEdition(App& app) {
  std::set<Kind> kinds;
  for (const Place& place : placesInEdition(Mode::defense)) {
    const LevelDefinition level = readLevel(app, place).value();
    for (const std::optional<Kind> kind : level.Monsters) {
      if (kind) kinds.insert(*kind);
    }
  }
  for (int monster = 1; monster <= runnerMonstersInEdition; ++monster) {
    kinds.insert(static_cast<Kind>(monster));
  }
  return kinds;
}

struct Figures {
  std::size_t kinds = 0;
  long peak = 0;
};

/// Prepares a save in which the edition's monsters have been met, and says how many ticks the game
/// takes to reach the menu. The game that prepared it has let go of the folder when this returns.
int prepareSave(const std::filesystem::path& documents, std::size_t& kinds) {
  Driver twin({.documents = documents});
  App& app = twin.app();
  const int ticks = twin.until([&] { return twin.scene() == "menu"; });
  const std::set<Kind> met = kindsInEdition(app);
  for (const Kind kind : met) app.saved.markMet(monsterKind(kind).met);
  kinds = met.size();
  return ticks;
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Whether a running game keeps its saves in the folder.
bool folderTaken(const std::filesystem::path& documents) {
  try {
    const FolderLock lock(findPaths(documents).documents);
    return false;
  } catch (const FolderRefused&) {
    return true;
  }
}

/// Starts the game on the prepared save and watches it until it has shown the menu for a while.
/// Throws unless the game is still running then, keeps the folder as its own and has said nothing
/// on its console: a game refused or failed at start-up gives no figure.
Figures peakOfGame() {
  const TemporaryDirectory scratch;
  const std::filesystem::path documents = scratch.path() / "documents";
  std::filesystem::create_directories(documents);
  Figures figures;
  const int ticks = prepareSave(documents, figures.kinds);
  const auto watched = std::chrono::milliseconds(ticks * 1000 / engine::ticksPerSecond) + onTheMenu;

  const std::string console = (scratch.path() / "console").string();
  const std::string size = fmt::format("{}x{}", windowWidth, windowHeight);
  const pid_t game = fork();
  if (game == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!freopen(console.c_str(), "w", stderr)) _exit(127);
    execl(PELLMIRE_PROGRAM, PELLMIRE_PROGRAM, "--documents", documents.c_str(), "--size",
          size.c_str(), nullptr);
    _exit(127);
  }
  for (const auto end = std::chrono::steady_clock::now() + watched;
       std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
    figures.peak = std::max(figures.peak, peakOf(game));
  }
  const bool running = waitpid(game, nullptr, WNOHANG) == 0;
  const bool holdsFolder = running && folderTaken(documents);
  kill(game, SIGTERM);
  waitpid(game, nullptr, 0);
  const std::string said = contentsOf(console);
  if (!running || !holdsFolder || !said.empty()) {
    throw std::runtime_error(
        fmt::format("the game did not reach the menu ({}){}",
                    !running       ? "it had ended"
                    : !holdsFolder ? "it did not keep the saves' folder"
                                   : "it spoke",
                    said.empty() ? "" : ": " + said.substr(0, said.find('\n'))));
  }
  return figures;
}

}  // namespace
}  // namespace pellmire

int main() {
  using namespace pellmire;
  try {
    const long empty = peakOfChild(emptyWindow);
    const Figures game = peakOfGame();
    fmt::print(
        "peak memory to the menu with {} monsters met: {} MB over an empty window ({} MB, "
        "against {} MB)\n",
        game.kinds, (game.peak - empty) / 1024, game.peak / 1024, empty / 1024);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellmire-memory: {}\n", error.what());
    return 1;
  }
}
