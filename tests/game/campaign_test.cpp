/*
 * Plays the game by touch from its first level to its last course, quitting and launching again
 * over one documents directory along the way. Each level's counters are added up in the fixture as
 * it is won. After a last launch those sums are compared with the loaded settings, and the
 * expected achievement icons are worked out from them. The steps depend on their order: each
 * starts on the scene that the one before left open, and the closing checks start from the menu.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "tests/game_at.h"
#include "tools/bot/bot.h"
#include "tools/driver/script.h"

namespace pellmire {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::Pair;

/// One player and one documents directory, over several launches. Nothing but touches leads from
/// scene to scene.
class Campaign : public testing::Test {
 protected:
  void launch() {
    // The old game quits before the next opens the same documents. Seeds count up from 1, so
    // launches differ from one another but a run can be repeated.
    if (game) game->quit();
    game.emplace(DriverOptions{.documents = documents.path(), .seed = ++launches});
    game->until("menu");
    game->wait(100);
  }

  void go(const std::string& button, const std::string& scene) {
    game->tapOn(button);
    game->until(scene);
  }

  void launchToLevelGrid(int world) {
    launch();
    go("start", "games");
    go("btnDefense", "worlds");
    go(fmt::format("world{}", world), "levels");
  }

  void winLevel(int world, int number) {
    const std::string name = sceneName({Mode::defense, world, number});
    // Levels 1, 8, 15 and so on start from a fresh launch and the grid; the others follow btnNext
    // from the win before, so levels must be won in order.
    if (number % 7 == 1) {
      launchToLevelGrid(world);
      go(fmt::format("cell{}", number), name);
    } else {
      go("btnNext", name);
    }
    // Every cup gold, which a person's hands win nearly always but not surely.
    ASSERT_EQ(playLevel(*game, Limits::none()), Cup::gold) << name;
    const Record& record = game->level().scene;
    for (const auto& [row, count] : record.counters) totals[row] += count;
    turtlesSent += static_cast<int>(std::ranges::count(record.Monsters, Kind::turtle));
  }

  /// Plays the course that has just been entered as its replay does.
  void runCourse() {
    std::ifstream replay(fmt::format("{}/{}.drive", PELLMIRE_REPLAYS, game->scene()));
    std::string touches;
    for (std::string line; std::getline(replay, line);) {
      // The course has already been entered by a button, so the replay's own way of opening it is
      // dropped.
      if (!line.starts_with("open ")) touches += line + '\n';
    }
    ASSERT_EQ(runScript(*game, touches), "") << game->scene();
    game->until([&] { return game->find("btnNext").shown() && game->find("btnNext").alpha == 1; });
  }

  void runCoursesOf(int monster) {
    // Monsters 1, 4, 7 and so on get a fresh launch; the others go on from the grid that the last
    // btnNext led back to.
    if (monster % 3 == 1) {
      launch();
      go("start", "games");
      go("btnRunner", "levels_runner");
    }
    game->tapOn(fmt::format("cell{}", monster));
    game->wait(30);
    for (int course = 1; course <= coursesPerMonster; ++course) {
      go(course == 1 ? "btnLevelOne" : "btnNext", sceneName({Mode::runner, monster, course}));
      ASSERT_NO_FATAL_FAILURE(runCourse());
    }
    go("btnNext", "levels_runner");
  }

  void expectSavedState() {
    App& app = game->app();
    for (int world = 1; world <= worldsInEdition; ++world) {
      EXPECT_THAT(app.saved.cups(world), Each(Pair(testing::_, Cup::gold)));
      EXPECT_EQ(app.settings[worldStatus(world)], 2);
    }
    EXPECT_EQ(app.settings[Setting::WORLD3], 0);
    for (const auto& [code, stars] : app.saved.stars()) {
      // Codes compare as text: "8_3" passes, "9_1" sorts after it, "2_4" fails by its last digit,
      // and the length keeps out "10_1", which would sort before "8_3".
      EXPECT_EQ(stars, code.size() == 3 && code <= "8_3" && code.back() != '4' ? 3 : 0) << code;
    }
    for (const auto& [row, total] : totals) EXPECT_EQ(app.settings[row], total) << toText(row);
    EXPECT_EQ(app.settings[Setting::KILL_TURTLE], turtlesSent);
    for (const MonsterKind& kind : monsterKinds) {
      EXPECT_EQ(app.settings.on(kind.met), kind.kind <= Kind::anubis) << kind.name;
    }
  }

  void expectEncyclopedia() {
    const auto locksShown = [&] {
      return std::ranges::count_if(game->findAll("lock"), &Node::shown);
    };
    go("btnHelp", "help");
    EXPECT_EQ(locksShown(), 10);
    game->tapOn("btnHelpWeapons");
    EXPECT_EQ(locksShown(), 0);
    go("btnBack", "menu");
    game->wait(100);
  }

  void expectAchievements() {
    using enum Setting;
    // Row 1 is expected whatever the totals, WM is row 2 and KILL_ZEBRA row 11. The row goes up
    // before the goal is tested, so a goal that was missed still uses up its number.
    std::vector<int> expected{1};
    int row = 1;
    for (const auto& [total, goal] : {std::pair{WM, 12000},
                                      {BUBBLE, 200},
                                      {SNOWMAN, 600},
                                      {PRESENT, 300},
                                      {ANVIL, 150},
                                      {KILL_MUSHROOM, 700},
                                      {KILL_TURTLE, 700},
                                      {KILL_BIGFOOT, 300},
                                      {KILL_MUMMY, 400},
                                      {KILL_ZEBRA, 300}}) {
      ++row;
      if (totals[total] >= goal) expected.push_back(row);
    }
    expected.insert(expected.end(), {17, 18});

    go("btnAchivments", "achivments");
    std::vector<int> lit;
    for (Node* icon : game->findAll("ICO")) lit.push_back(icon->as<Sprite>().frame());
    std::erase(lit, 23);
    EXPECT_THAT(lit, ElementsAreArray(expected));
  }

  // Declared before the game, so it is destroyed after it.
  TemporaryDirectory documents;
  std::uint32_t launches = 0;
  std::optional<Driver> game;
  std::map<Setting, int> totals;
  int turtlesSent = 0;
};

TEST_F(Campaign, ANewPlayerWinsBothWorldsAndFinishesEveryCourse) {
  for (int world = 1; world <= worldsInEdition; ++world) {
    for (int number = 1; number <= levelsPerWorld; ++number) {
      ASSERT_NO_FATAL_FAILURE(winLevel(world, number));
    }
    go("btnNext", "levels");
  }
  for (int monster = 1; monster <= runnerMonstersInEdition; ++monster) {
    ASSERT_NO_FATAL_FAILURE(runCoursesOf(monster));
  }

  // A new launch, so that the checks see what was stored rather than what the last game held in
  // memory.
  launch();
  EXPECT_EQ(game->findAll("monster").size(), 8u);
  expectSavedState();
  expectEncyclopedia();
  expectAchievements();
}

}  // namespace
}  // namespace pellmire
