/*
 * Command line tool that finds, steadies and tries the replays of one course. `main` fills a `Job`
 * from the options and hands it to one of four tasks: checking that controls are needed, trying a
 * replay, steadying one, or searching from scratch. The search and the steadying both end in
 * `keep`, which writes the replay and then plays it with the listed hands, and that trial decides
 * whether the task has succeeded. The tasks pass one `TimeMachine` along, and its attempt shows
 * whatever was played last, so questions about what was collected must directly follow the play
 * they concern. The exit status carries the verdict, and exceptions end up as a message and a
 * failure.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>

#include "common/paths.h"
#include "tools/driver/temporary_directory.h"
#include "tools/solver/hands.h"
#include "tools/solver/replay.h"
#include "tools/solver/search.h"
#include "tools/solver/steady.h"

namespace {

using namespace pellmire;
using namespace pellmire::solver;

/// Runs with each unsteady hand beyond the trial's, so that passing it is not just luck.
constexpr std::uint32_t allRuns = 50;

/// Searches with so many seeds for a way without the controls that a course needs.
constexpr std::uint32_t withoutSeeds = 3;

struct Job {
  std::string course;
  std::filesystem::path replays = "tests/replays";
  bool safeOnly = false;
  bool steadyOnly = false;
  bool trialOnly = false;
  int moves = std::numeric_limits<int>::max();
  std::vector<std::string> without;
  std::vector<std::tuple<float, float, int>> appointments;
  SearchOptions search;
  DriverOptions driver;

  std::filesystem::path file(bool safe) const {
    return replays / (course + (safe ? ".safe.drive" : ".drive"));
  }

  Demands demands(bool safe) const {
    Demands demands{.collect = !safe, .fairPlay = true};
    // `--take 1200 870 2` asks for the item there after two turns and adds waivers for zero and
    // one turn, so that running past it earlier does not end the attempt as a miss.
    for (const auto& [x, y, turns] : appointments) {
      demands.appointments.push_back({{x, y}, turns});
      for (int before = 0; before < turns; ++before) demands.waivers.push_back({{x, y}, before});
    }
    return demands;
  }

  /// Comment lines from which the search can be repeated.
  std::string guidance() const {
    std::string lines;
    for (const auto& [x, y, turns] : appointments) {
      lines += fmt::format("# --take {} {} {}\n", x, y, turns);
    }
    return lines;
  }
};

/// Names the piles and coins that the plan leaves behind, if there are any.
bool collectsAll(TimeMachine& game, const Plan& plan) {
  // Played for its effect on the attempt, which may still stand at the end of some other plan.
  game.play(plan, {});
  const std::vector<Thing> left = game.attempt().uncollected();
  for (const auto& [name, at] : left) {
    std::cout << fmt::format("NOT COLLECTED: {} at {}, {}\n", toText(name), at.x, at.y);
  }
  return left.empty();
}

/// Whether the hand reaches the camp often enough, in the first `trialRuns` runs and in all.
bool fares(TimeMachine& game, const Plan& plan, const Hand& hand) {
  int inTrial = 0;
  int inAll = 0;
  // The seeds start at 1 in each call, so the same plan and hand give the same result again. A
  // steady hand needs only one run.
  for (std::uint32_t seed = 1; seed <= hand.runs(allRuns); ++seed) {
    const Moment end = game.play(hand.play(plan, seed), {}).back();
    if (end.failed()) std::cout << fmt::format("  {}: {}\n", hand.name, describe(end));
    inAll += !end.failed();
    // Taken on the way, so the trial's runs are the first of the longer series and are not played
    // twice.
    if (seed == hand.runs(trialRuns)) inTrial = inAll;
  }
  if (hand.steady()) {
    std::cout << fmt::format("{}: {}\n", hand.name, inAll > 0 ? "finishes" : "DOES NOT FINISH");
  } else {
    std::cout << fmt::format("{}, {} of the first {} runs finish, {} of {}\n", hand.name, inTrial,
                             trialRuns, inAll, allRuns);
  }
  // Both marks must be met. Of the 50 runs of an unsteady hand, 40 have to finish, while a steady
  // hand has to finish its single run.
  return inTrial >= hand.passMark(trialRuns) && inAll >= hand.passMark(allRuns);
}

// Reads the plan back from the replay's text, so what is tried is what the file will play and not
// the plan in memory.
bool passesTrial(TimeMachine& game, const std::string& replay) {
  std::istringstream script(replay);
  const Plan plan = readReplay(script);
  std::cout << plan.size() << " presses\n";
  bool passes = true;
  // `fares` stands before `passes`, so the remaining hands are still played and logged after one
  // has failed.
  for (const Hand& hand : hands) passes = fares(game, plan, hand) && passes;
  return passes;
}

// Without a plan that meets the demands a course is unsolved. A delicate plan has been written but
// failed the trial, and a forgiving one has passed it.
enum class Result { unsolved, delicate, forgiving };

/// Writes the plan as the course's replay and tells whether a person can play it.
Result keep(const Job& job, TimeMachine& game, const Plan& plan, bool safe) {
  const std::string replay = writeReplay(game.attempt().level(), game.play(plan, {}), !safe);
  std::filesystem::create_directories(job.replays);
  // The flush makes a failed write show in the stream's state before it is tested, so the log does
  // not claim a file that is incomplete. An earlier replay of that name is overwritten.
  if (!(std::ofstream(job.file(safe)) << job.guidance() << replay << std::flush)) {
    throw std::runtime_error(job.file(safe).string() + " cannot be written");
  }
  std::cout << "wrote " << job.file(safe).string() << std::endl;
  return passesTrial(game, replay) ? Result::forgiving : Result::delicate;
}

// Searches for a plan, moves its presses to steadier places and writes the outcome. When the
// search fails, nothing is written and an earlier replay stays as it was.
Result solve(const Job& job, bool safe) {
  std::cout << job.course << (safe ? ": just to the camp" : ": for three stars") << std::endl;
  TimeMachine game(job.course, job.driver);
  Demands demands = job.demands(safe);
  const Lead lead = search(game, demands, job.search, std::cout);
  if (lead.end.fate != Fate::finished || (!safe && !collectsAll(game, lead.plan)))
    return Result::unsolved;

  // The test that a plan must pass while it is being steadied. The caller chooses whether fair
  // play is enforced; the other demands stay those of the search. For three stars nothing may be
  // left over, and that is read from the attempt just after the play.
  const auto sound = [&](const Plan& plan, bool fairPlay) {
    Demands judged = demands;
    judged.fairPlay = fairPlay;
    return game.play(plan, judged).back().fate == Fate::finished &&
           (safe || game.attempt().uncollected().empty());
  };
  return keep(job, game, steady(game, lead.plan, sound, job.moves, std::cout), safe);
}

/// The course's finishing replay, the `.safe.drive` where there is one, as the log names it.
std::string finishingReplay(const Job& job, const char* doing) {
  const std::filesystem::path file = job.file(exists(job.file(true)));
  std::ifstream script(file);
  if (!script) throw std::runtime_error(file.string() + " cannot be read");
  std::cout << job.course << ": " << doing << " " << file.string() << std::endl;
  return {std::istreambuf_iterator<char>(script), {}};
}

/// Steadies the course's finishing replay as it stands.
bool steadyReplay(const Job& job) {
  std::istringstream script(finishingReplay(job, "steadying"));
  TimeMachine game(job.course, job.driver);
  // Judged as a way to the camp only, so a press may be moved even if a pile or coin is then
  // missed.
  const auto sound = [&](const Plan& plan, bool fairPlay) {
    Demands demands = job.demands(true);
    demands.fairPlay = fairPlay;
    return game.play(plan, demands).back().fate == Fate::finished;
  };
  // The result is kept as the safe replay even if it was read from the `.drive`, which stays
  // untouched.
  return keep(job, game, steady(game, readReplay(script), sound, job.moves, std::cout), true) ==
         Result::forgiving;
}

/// Plays the course's finishing replay, as it stands, with unsteady hands.
bool tryReplay(const Job& job) {
  const std::string replay = finishingReplay(job, "trying");
  std::istringstream script(replay);
  TimeMachine game(job.course, job.driver);
  // For the log only. The verdict comes from the trial, and no file is written.
  std::cout << "  as written: " << describe(game.play(readReplay(script), {}).back()) << '\n';
  return passesTrial(game, replay);
}

bool prove(const Job& job) {
  // With `--safe` the first search is skipped, and the delicate result stands in to lead on to the
  // safe one. The safe search thus runs if three stars are found but hard to play, not if they are
  // not found at all.
  const Result starred = job.safeOnly ? Result::delicate : solve(job, false);
  if (starred == Result::delicate) return solve(job, true) == Result::forgiving;
  // An older safe replay has to go, because `finishingReplay` would prefer it to the new one. That
  // there is none is not an error.
  if (starred == Result::forgiving) std::filesystem::remove(job.file(true));
  return starred == Result::forgiving;
}

/// The course's file with those controls taken out of its `controls`, in a directory of its own.
std::filesystem::path withoutControls(const Job& job, const TemporaryDirectory& scratch) {
  const std::filesystem::path levels =
      job.driver.levels.empty() ? findPaths(scratch.path()).levels : job.driver.levels;
  std::ifstream original(levels / "runner" / (job.course + ".level"));
  std::string text;
  for (std::string line; std::getline(original, line);) {
    if (line.starts_with("controls")) {
      for (const std::string& control : job.without) {
        // The search includes the space before the name, and the space is erased with it, so
        // `controls jump punch shield` without `punch` becomes `controls jump shield`. A control
        // that the course does not list is an error, since leaving it out would prove nothing.
        const auto at = line.find(" " + control);
        if (at == std::string::npos) throw std::runtime_error(job.course + " has no " + control);
        line.erase(at, control.size() + 1);
      }
    }
    text += line + '\n';
  }
  // A file that could not be opened yields no lines, so this catches it as well as an empty one.
  if (text.empty()) throw std::runtime_error(job.course + " cannot be read");
  std::filesystem::create_directories(scratch.path() / "runner");
  // Keeps the course's name and the `runner` subdirectory, so the course is found as usual once
  // `levels` points to the scratch directory.
  std::ofstream(scratch.path() / "runner" / (job.course + ".level")) << text;
  return scratch.path();
}

/// Whether no seed finds a way to the camp without the controls.
bool needs(Job job) {
  // Must outlive the loop, since the games below open the course from it.
  const TemporaryDirectory scratch;
  job.driver.levels = withoutControls(job, scratch);
  // Swallows the search's own log, so that one line a seed is printed.
  std::ostringstream log;
  for (std::uint32_t seed = 1; seed <= withoutSeeds; ++seed) {
    job.search.seed = seed;
    TimeMachine game(job.course, job.driver);
    Demands demands = job.demands(true);
    const Lead lead = search(game, demands, job.search, log);
    std::cout << fmt::format("seed {}: {}\n", seed, describe(lead.end));
    // One way found settles it, and the remaining seeds are not tried.
    if (lead.end.fate == Fate::finished) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Job job;
  CLI::App line(
      "Searches a runner course for the presses that earn three stars, and writes them as the\n"
      "driver script COURSE.drive. If they do not forgive being a tick off, it also writes\n"
      "COURSE.safe.drive, which only finishes. Where the log risks unsteady hands, the course is\n"
      "tight. In it, kakashkaRunner is a pile, boom a cannonball and explode a present.");
  line.add_option("course", job.course, "Such as runner_3_2")->required();
  line.add_flag("--safe", job.safeOnly, "Only look for a way to the camp");
  line.add_flag(
      "--steady", job.steadyOnly,
      "Only move the presses of the finishing replay to where unsteady hands fare better");
  line.add_flag("--trial", job.trialOnly,
                "Only play the finishing replay with unsteady hands and tell how they fare");
  line.add_option("--moves", job.moves,
                  "Stop steadying after so many moves of a press, each of which helps")
      ->check(CLI::NonNegativeNumber);
  line.add_option("--seed", job.search.seed, "Another seed finds another way");
  // Other names are refused here, before a level file is touched.
  line.add_option("--without", job.without,
                  "Only check that there is no way to the camp without these controls")
      ->check(CLI::IsMember({"gravity", "shield", "punch", "jump"}));
  line.add_option("--effort", job.search.effort, "Try so many times as long at each difficulty")
      ->check(CLI::Range(1, 100));
  line.add_option("--take", job.appointments,
                  "X Y TURNS: take the pile or coin there after exactly so many turns");
  line.add_option("--replays", job.replays, "Where to write")->capture_default_str();
  line.add_option("--levels", job.driver.levels, "Level files to use in place of the game's own");
  // Returns from `main` by itself after `--help` or a bad option, so nothing below runs then.
  CLI11_PARSE(line, argc, argv);

  try {
    // Comes before the other tasks, so `--trial`, `--steady` and `--safe` have no effect beside
    // `--without`. Here success means that no way was found.
    if (!job.without.empty()) {
      const bool needed = needs(job);
      std::cout << fmt::format("{}: {} without {}\n", job.course, needed ? "no way" : "A WAY",
                               fmt::join(job.without, " "));
      return needed ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // `--trial` wins over `--steady`, and `--safe` matters only to `prove`.
    const bool proven = job.trialOnly    ? tryReplay(job)
                        : job.steadyOnly ? steadyReplay(job)
                                         : prove(job);
    std::cout << job.course << (proven ? ": done\n" : ": FAILED\n");
    return proven ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
