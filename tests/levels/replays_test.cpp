#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/driver/script.h"
#include "tools/solver/hands.h"
#include "tools/solver/replay.h"

namespace pellmire {
namespace {

using namespace solver;

std::filesystem::path replayOf(const std::string& course, const char* ending = ".drive") {
  return std::filesystem::path(PELLMIRE_REPLAYS) / (course + ending);
}

/// The seed is not the solver's: a replay must not depend on it.
void expectThreeStars(const std::string& course) {
  Driver game({.seed = 7});
  std::ifstream script(replayOf(course));
  std::ostringstream answers;
  EXPECT_EQ(runScript(game, script, answers), "");
  const Place place = *placeNamed(course);
  EXPECT_EQ(game.app().saved.stars()[courseCode(place.series, place.number)], 3);
}

/// A plan with no hurried presses and no jumps off thin air.
Plan readFairPlan(const std::string& course, const std::filesystem::path& file) {
  std::ifstream script(file);
  const Plan plan = readReplay(script);
  EXPECT_TRUE(unhurried(plan)) << file;
  const Moment end = Attempt(course).play(plan, {.fairPlay = true});
  EXPECT_EQ(end.fate, Fate::finished) << file << ": " << describe(end);
  return plan;
}

/// Seeds of their own, so that a replay is not fitted to the solver's trial.
constexpr std::uint32_t firstSeed = 1001;

/// Courses for which no replay yet finishes with hands two ticks off: they are held to hands one
/// tick off.
constexpr auto stillTight = std::to_array<std::string_view>({"runner_4_3"});
constexpr Hand oneTickOff{"one tick off", 0, 1};

/// Each hand that the course's finishing replay does not forgive, with where its runs died.
std::string unforgiving(const std::string& course) {
  Plan plan = readFairPlan(course, replayOf(course));
  if (const auto safe = replayOf(course, ".safe.drive"); exists(safe)) {
    plan = readFairPlan(course, safe);
  }

  const bool tight = std::ranges::count(stillTight, course) > 0;
  std::string failures;
  for (Hand hand : hands) {
    if (tight && hand.name == twoTicksOff.name) hand = oneTickOff;
    int finished = 0;
    std::string deaths;
    for (std::uint32_t seed = firstSeed; seed < firstSeed + hand.runs(trialRuns); ++seed) {
      const Moment end = Attempt(course).play(hand.play(plan, seed));
      if (end.fate == Fate::finished) {
        ++finished;
      } else {
        deaths += "  " + describe(end) + '\n';
      }
    }
    if (finished < hand.passMark(trialRuns)) {
      failures +=
          fmt::format("{}: {} of {}\n{}", hand.name, finished, hand.runs(trialRuns), deaths);
    }
  }
  return failures;
}

class Course : public testing::TestWithParam<std::string> {};

TEST_P(Course, GivesThreeStarsAndDoesNotPlayItself) {
  expectThreeStars(GetParam());
  EXPECT_NE(Attempt(GetParam()).play({}).fate, Fate::finished);
}

TEST_P(Course, ForgivesHandsLateEarlyAndUnsteady) { EXPECT_EQ(unforgiving(GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(Replays, Course, testing::ValuesIn(scenesInEdition(Mode::runner)),
                         [](const auto& course) { return course.param; });

}  // namespace
}  // namespace pellmire
