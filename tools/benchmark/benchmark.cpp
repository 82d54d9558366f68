// Prints how fast the game is. Nothing here passes or fails.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "levels/runner/course_scene.h"
#include "saves/database.h"
#include "tools/driver/driver.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

using benchmark::State;

template <class Work>
double secondsFor(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Starts a level with more lives than can be lost, so that it fills with monsters.
void startUndefended(Driver& game, const std::string& name) {
  game.open(name);
  startLevel(game);
  game.level().scene.lifeEXIT = 1000;
}

/// The moment at which a defence level holds more monsters than any other ever does.
struct Rush {
  std::string level;
  int tick = 0;
  std::size_t monsters = 0;
};

Rush findRush() {
  Rush rush;
  Driver game;
  for (const std::string& name : scenesInEdition(Mode::defense)) {
    startUndefended(game, name);
    for (int tick = 0; game.level().running(); ++tick, game.wait()) {
      const std::size_t monsters = game.level().MonsterGroup->children().size();
      if (monsters > rush.monsters) rush = {name, tick, monsters};
    }
  }
  return rush;
}

void goToRush(State& state, Driver& game) {
  static const Rush rush = findRush();
  state.SetLabel(rush.level + ", " + std::to_string(rush.monsters) + " monsters");
  startUndefended(game, rush.level);
  game.wait(rush.tick);
}

void timeTicks(State& state, Driver& game, int ticks) {
  state.SetIterationTime(secondsFor([&] { game.wait(ticks); }) / ticks);
}

void timeDrawList(State& state, Driver& game) {
  DrawList frame;
  for (auto _ : state) game.app().stage.draw(frame);
  state.counters["commands"] = static_cast<double>(frame.commands.size());
}

void TickInTheBusiestLevel(State& state) {
  Driver game;
  for (auto _ : state) {
    goToRush(state, game);
    timeTicks(state, game, 60);
  }
}

/// The first seconds of the course in which a tick takes longest.
void TickInTheSlowestCourse(State& state) {
  Driver game;
  for (auto _ : state) {
    double slowest = 0;
    for (const std::string& name : scenesInEdition(Mode::runner)) {
      game.open(name);
      game.tapOn("btnPause");
      slowest = std::max(slowest, secondsFor([&] { game.wait(90); }) / 90);
    }
    state.SetIterationTime(slowest);
  }
}

void DrawListInTheBusiestLevel(State& state) {
  Driver game;
  goToRush(state, game);
  timeDrawList(state, game);
}

/// The start of one course, cut to the length given.
void DrawListInACourse(State& state) {
  const Place place{Mode::runner, 7, 2};
  Driver game;
  game.until("menu");
  App& app = game.app();
  LevelDefinition course = readLevel(app, place).value();
  course.size.width = static_cast<float>(state.range());
  std::erase_if(course.layout,
                [&](const Placement& placed) { return placed.x > course.size.width; });
  app.stage.director.setFactory(
      [&](const std::string&) { return std::make_unique<CourseScene>(app, place, course); });
  app.gotoScene("course", Effect::none);
  game.wait();
  timeDrawList(state, game);
}

void LoadTheSlowestScene(State& state) {
  std::vector<std::string> names{"games", "worlds", "levels", "levels_runner", "achivments",
                                 "help",  "menu",   "exit",   "loading",       "editor"};
  for (const Mode mode : {Mode::defense, Mode::runner}) {
    std::ranges::copy(scenesInEdition(mode), std::back_inserter(names));
  }
  Driver game;
  game.open("levels");
  game.open("info");
  game.app().WORLD = 1;
  game.app().ROOM_LOAD = "runner";
  Director& director = game.app().stage.director;
  for (auto _ : state) {
    std::pair<double, std::string> slowest;
    for (const std::string& name : names) {
      slowest = std::max(slowest, {secondsFor([&] { director.loadScene(name); }), name});
      director.removeScene(name);
    }
    state.SetIterationTime(slowest.first);
    state.SetLabel(slowest.second);
  }
}

/// How much more of the heap is in use after 200 level loads than before.
void GrowthOver200Loads(State& state) {
  const std::vector<std::string> names = scenesInEdition(Mode::defense);
  Driver game;
  const auto heapAfterRounds = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (const std::string& name : names) startUndefended(game, name);
    }
    game.output() = {};
    return static_cast<double>(mallinfo2().uordblks);
  };
  const double before = heapAfterRounds(1);
  for (auto _ : state) state.counters["bytes"] = heapAfterRounds(5) - before;
}

/// What a level's end writes: its cup, the next level opened, the totals and the world status,
/// until they are in the files.
void SaveALevelResult(State& state) {
  Driver game;
  game.open("menu");
  int level = 0;
  for (auto _ : state) {
    game.app().saved.saveResult({.world = 1,
                                 .level = 1 + level++ % levelsPerWorld,
                                 .cup = Cup::gold,
                                 .counters = {{Setting::WM, 3}, {Setting::KILL_MUSHROOM, 5}}});
    game.app().saved.settle();
  }
}

/// What a save costs the frame that makes it, and the next, while another program holds the
/// world's file for longer than the game waits.
void FrameOfASavePastAHeldFile(State& state) {
  Driver game;
  game.open("menu");
  Database other(game.app().paths.documents / "world1.db");
  other.run("BEGIN EXCLUSIVE");
  for (auto _ : state) {
    game.app().saved.saveResult({.world = 1, .level = 1, .cup = Cup::gold});
    game.wait(2);
  }
  state.counters["waiting"] = static_cast<double>(game.app().saved.unkept());
}

/// How long the end takes to write a world of results that waited for a held file let go just
/// before; with 1, the file is still held at the end, and the end gives up on it.
void QuitWithAWorldOfResultsWaiting(State& state) {
  for (auto _ : state) {
    Driver game;
    game.open("menu");
    std::optional<Database> other(game.app().paths.documents / "world1.db");
    other->run("BEGIN EXCLUSIVE");
    for (int level = 1; level <= levelsPerWorld; ++level) {
      game.app().saved.saveResult({.world = 1, .level = level, .cup = Cup::gold});
    }
    game.wait(2);
    if (state.range(0) == 0) other.reset();
    const auto start = std::chrono::steady_clock::now();
    const auto lost = game.app().saved.end();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["files lost"] = static_cast<double>(lost.size());
  }
}

/// The reading again of every file that the game knows, which brings back any put back behind it:
/// with 0, at the quit, where it comes before the last pass; with 1, what it costs the frame when
/// the window goes to the background, where the reading is on the saves' thread.
void ReviewEveryFile(State& state) {
  for (auto _ : state) {
    Driver game;
    game.open("menu");
    const auto start = std::chrono::steady_clock::now();
    if (state.range(0) == 0) {
      game.app().saved.end();
    } else {
      game.app().stage.suspend();
      game.app().stage.resume();
      game.app().stage.tick();
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    game.app().saved.settle();
  }
}

BENCHMARK(TickInTheBusiestLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(TickInTheSlowestCourse)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawListInTheBusiestLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawListInACourse)->Arg(18000)->Arg(4500)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadTheSlowestScene)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowthOver200Loads)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveALevelResult)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfASavePastAHeldFile)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ReviewEveryFile)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(QuitWithAWorldOfResultsWaiting)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellmire
