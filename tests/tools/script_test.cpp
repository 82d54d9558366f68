/*
 * Feeds scripts to runScript and checks both ways in which it reports: the answers it writes, one
 * line for each command, and the text it returns, which is empty when the whole script succeeded.
 * Tests of the answers go through answersOf, with a new driver for each script. The others compare
 * the returned text, so that a failing command explains itself in the test's message.
 */
#include "tools/driver/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellmire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> answersOf(const std::string& script) {
  Driver driver;
  std::istringstream commands(script);
  std::stringstream output;
  // The returned text can be dropped here, because a failure is also written to the output as an
  // error line.
  std::ignore = runScript(driver, commands, output);
  std::vector<std::string> answers;
  for (std::string line; std::getline(output, line);) answers.push_back(line);
  return answers;
}

TEST(Script, AnswersEachCommandWithOneLineAndStopsAtAFailure) {
  EXPECT_THAT(answersOf("# a comment\n\n  wait 3 \r\nobjects logo\nexpect tick 4\nwait 1\n"),
              ElementsAre("{}", HasSubstr(R"({"objects":[{"x":480,"y":320,"screenX":480,)"),
                          R"({"error":"line 5: expect tick 4: tick is 3, not 4"})"));
}

TEST(Script, StateTellsEachHappeningOnceAndExpectUsesNoneUp) {
  // The expect reads the event before any state has told it; the first state must still list it,
  // and the second finds both lists empty.
  EXPECT_THAT(answersOf("tapon logo\nexpect events.0 Start App\nstate\nstate"),
              ElementsAre("{}", "{}", HasSubstr(R"("events":["Start App"],"opened":["http)"),
                          HasSubstr(R"("events":[],"opened":[])")));
}

TEST(Script, OpensASceneAndComparesValuesOfEveryType) {
  Driver driver;
  EXPECT_EQ(runScript(driver, R"(
    expect music ""
    open menu
    expect music MAIN MENU.ogg
    expect LANGUAGE "ENG"
    expect banner true
    expect SOUND 1.0
    quit
    expect ended true)"),
            "");
}

TEST(Script, OpensALevelAfreshEvenIfItIsTheCurrentOne) {
  Driver driver;
  // Closing the window sets record.INTRO to 0. Only a level loaded anew has -1 again, so going on
  // with the current one would fail here.
  EXPECT_EQ(runScript(driver, R"(
    open level_1_1
    tapon btnKrestWindow
    wait 30
    expect record.INTRO 0
    open level_1_1
    expect record.INTRO -1
    expect record.Monsters.0 MUS)"),
            "");
}

TEST(Script, OpeningASceneFromTheMenuKeepsTheSwitchesAsItsButtonsDo) {
  Driver driver;
  // A new game starts in ENG; btnFlag changes that to RUS, which must outlast the second open.
  EXPECT_EQ(runScript(driver, R"(
    open menu
    wait 60
    tapon btnSettings
    wait 30
    tapon btnFlag
    back
    open menu
    expect record.OKNO 0
    expect LANGUAGE RUS)"),
            "");
}

TEST(Script, AGroupIsAsLargeAsWhatItHolds) {
  EXPECT_THAT(answersOf("open worlds\nobjects buttonGroup").back(),
              HasSubstr(R"("screenX":1305,"screenY":300,"width":2050,"height":400,)"));
}

TEST(Script, AMapLeavesHiddenWhatItShows) {
  Driver driver;
  driver.open("level_1_1");
  const std::filesystem::path file = driver.app().paths.documents / "map.png";
  EXPECT_EQ(runScript(driver, "map " + file.string() + " 100 400"), "");
  EXPECT_TRUE(exists(file));
  EXPECT_FALSE(driver.find("Vihod").visible);
  EXPECT_FALSE(driver.find("right").visible);
}

TEST(Script, RefusesWhatItCannotDo) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "not a command"},
      {"tap 1", "missing"},
      {"tap 1 2 3", "too much"},
      {"tap 1 nan", "not a number"},
      {"wait 1.5", "not a number"},
      {"wait -1", "backwards"},
      {"key q down", "not a key"},
      {"tapon nothing", "shows no nothing"},
      {"expect record.NOTHING 1", "has no record.NOTHING"},
      {"until help", "900 ticks"},
      {"open nowhere", "no scene nowhere"},
      {"open level_3_1", "level_3_1.level"},
      {"open editor sideways", "cannot be opened with"},
      {"map map.png", "no level"},
      {"shot /nowhere/shot.png", "/nowhere/shot.png"},
  };
  for (const auto& [command, reason] : cases) {
    // A new driver for each case, so that no command meets the scene or the ticks that another
    // left behind.
    Driver driver;
    EXPECT_THAT(runScript(driver, command), HasSubstr(reason)) << command;
  }
}

}  // namespace
}  // namespace pellmire
