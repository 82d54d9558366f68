/*
 * Opens the game's own screens and windows in two languages and compares rectangles on the screen:
 * a text must lie within its frame and clear of its neighbours. Each test starts a fresh game on a
 * save in its language and steers it to a screen. Then expectFit() and expectApart() look the
 * objects up by name, so the screen must be open and its text set before they are called.
 */
#include <fmt/core.h>

#include "core/windows/end_window.h"
#include "core/windows/help_windows.h"
#include "core/windows/tutorial.h"
#include "tests/game_at.h"

namespace pellmire {
namespace {

constexpr Rect wholeScreen{0, 0, WIDTH, HEIGHT};

// In screen coordinates, so that objects from different groups can be compared.
Rect boundsOf(const Node& object) { return object.toScreen().around(object.area()); }

/// The light inside of a window or a plate; its rim stretches with the picture.
Rect insideOf(const Node& window) {
  const Rect outer = boundsOf(window);
  // A window of 400 by 200 loses 20 at each side and 10 at top and bottom, which leaves 360 by
  // 180.
  const Vec2 rim = Vec2{outer.width, outer.height} * 0.05f;
  return {outer.left + rim.x, outer.top + rim.y, outer.width - 2 * rim.x, outer.height - 2 * rim.y};
}

/// Measures the game's own text objects where the game puts them, on the smallest screen.
class TextFit : public testing::TestWithParam<Language> {
 protected:
  TextFit() {
    // The saves must be edited before the game is launched on them, which is why `game` is an
    // optional that is filled last.
    save.set(Setting::LANGUAGE, static_cast<int>(GetParam()));
    save.sql("settings.db", "UPDATE setup SET value = 99999 WHERE id BETWEEN 4 AND 18");
    game.emplace("menu", save);
  }

  static void expectFit(const Node& object, const Rect& box) {
    const Rect text = boundsOf(object);
    // An empty text would fit anywhere, so its width must be above 0. Two opposite corners are
    // enough to place a rectangle within another.
    EXPECT_TRUE(text.width > 0 && box.contains({text.left, text.top}) &&
                box.contains({text.right(), text.bottom()}))
        << dynamic_cast<const Text&>(object).text();
  }
  void expectFit(std::string_view text, std::string_view window) {
    expectFit(game->find(text), insideOf(game->find(window)));
  }
  void expectApart(std::string_view text, std::string_view other) {
    EXPECT_FALSE(boundsOf(game->find(text)).overlaps(boundsOf(game->find(other))))
        << game->textOf(text);
  }

  Level& openLevel(const std::string& name) {
    game->open(name);
    // The level belongs to the current scene, so the reference is good until another scene is
    // opened.
    return dynamic_cast<LevelScene&>(*game->app().stage.director.current()).level;
  }

  /// Measures the open tutorial windows and takes them away; counts those with a line of help.
  int checkAndClearWindows() {
    int count = 0;
    for (; game->has("windowHelp"); ++count) {
      expectFit("TextHelp", "windowHelp");
      // Takes away the parent, which holds the text as well as the window; otherwise the next
      // round could measure an old text against a new window.
      game->find("windowHelp").parent()->removeSelf();
    }
    while (game->has("windowNew")) {
      expectFit("TextName", "windowNew");
      expectFit("TextDescription", "windowNew");
      expectApart("TextName", "TextDescription");
      game->find("windowNew").parent()->removeSelf();
    }
    return count;
  }

  PreparedSave save;
  std::optional<GameAt> game;
};

INSTANTIATE_TEST_SUITE_P(, TextFit, testing::Values(Language::ENG, Language::RUS),
                         [](const auto& info) { return std::string(toText(info.param)); });

TEST_P(TextFit, TheMenuAndTheSelectionScreens) {
  // The first round meets the question about rating. The yes to it opens the store page, so the
  // second round meets the question about quitting.
  for (int form = 0; form < 2; ++form) {
    game->back();
    expectFit("TextExit", "window");
    expectApart("TextExit", "btnYes");
    game->tapOn(form == 0 ? "YesVote" : "NoExit");
  }
  game->open("games");
  expectFit("caption", "pole");
  game->open("worlds");
  for (int world = 1; world <= worldCount; ++world) {
    expectFit("textCaptionWorld", "pole");
    // 550 is the carousel's pitch, so each drag moves on by one world; at the last one the row
    // snaps back.
    game->drag(CENTRE, {-550, 0});
  }
  game->open("levels", "3");
  game->tapOn("cell1");
  expectFit("TextHelp", "window");
  game->open("levels_runner");
  game->tapOn("cell17");
  expectFit("TextHelp", "window");
}

TEST_P(TextFit, TheLoadingScene) {
  // The loading scene reads from this which scene comes next, so it is set before the change.
  game->app().ROOM_LOAD = "level_1_1";
  game->app().gotoScene("loading", Effect::none);
  game->until("loading");
  expectFit(game->find("TextLoading"), wholeScreen);
  for (int weapon = 1; weapon <= std::ssize(weaponKinds); ++weapon) {
    // Puts each weapon's description in turn into the one tip on show, without loading again for
    // each.
    game->find<Text>("tip").setText(game->app().translate(Txt::txtWeaponDescription, weapon));
    expectFit(game->find("tip"), wholeScreen);
    expectApart("tip", "gameName");
    expectApart("tip", "TextLoading");
  }
}

TEST_P(TextFit, TheAchievements) {
  game->open("achivments");
  expectFit(game->find("caption"), wholeScreen);
  const std::vector<Node*> rows = game->findAll("unit");
  for (const char* line : {"textAchivments", "textDescription"}) {
    for (std::size_t row = 0; row < 22; ++row) {
      // Texts and rows are paired by their index, which relies on findAll() giving both in the
      // same order. With fewer than 22 of them, at() throws and the test fails.
      expectFit(*game->findAll(line).at(row), insideOf(*rows.at(row)));
    }
  }
}

TEST_P(TextFit, TheEncyclopedia) {
  const auto check = [&](const char* tab, int entries) {
    // Opened anew on each call, so that the second one shows the entries that meetAll() has
    // unlocked in the save.
    game->open("help");
    game->tapOn(tab);
    for (int number = 1; number <= entries; ++number) {
      game->tapOn(fmt::format("cell{}", number));
      expectFit("textNameMONSTER", "window2");
      expectApart("textNameMONSTER", "activeUnit");
      // Some entries have no description, and expectFit() would fail on an empty text.
      if (game->textOf("textMONSTER").empty()) continue;
      expectFit("textMONSTER", "window2");
      expectApart("textMONSTER", "textNameMONSTER");
    }
  };
  check("btnHelpWeapons", 1);  // still locked
  save.meetAll();
  check("btnHelpWeapons", 6);
  check("btnHelpMonsters", 18);
}

TEST_P(TextFit, TheTutorialWindows) {
  Level& level = openLevel("level_1_1");
  for (int step = 0; step < 4; ++step) advanceTutorial(level);
  showShootingHint(level);
  int helpWindows = checkAndClearWindows() - 1;  // the opening window comes again below
  // Counts with the scene's own fields, because the window functions are given just the level and
  // find the world and number there. No level is opened again for this.
  for (level.scene.WORLD = 1; level.scene.WORLD <= worldsInEdition; ++level.scene.WORLD) {
    for (level.scene.LEVEL = 1; level.scene.LEVEL <= levelsPerWorld; ++level.scene.LEVEL) {
      showOpeningWindow(level);
      showLandingWindow(level);
      helpWindows += checkAndClearWindows();
    }
  }
  // Guards the loops above: if windows stopped opening, nothing would be measured and the test
  // would still pass.
  EXPECT_EQ(helpWindows, 9);

  for (const MonsterKind& kind : monsterKinds) newWindowNewObject(level, kind.kind);
  checkAndClearWindows();
}

TEST_P(TextFit, TheTitlesOfThePauseAndEndWindows) {
  for (const int lives : {0, 1}) {
    // Opened again for each outcome, as LevelEnd() has already ended the level of the round
    // before.
    Level& level = openLevel("level_1_1");
    expectFit("TextLevel", "window");
    level.scene.LEVEL = levelsPerWorld;
    level.scene.lifeEXIT = lives;
    LevelEnd(level);
    game->wait(40);
    // The pause and end windows use the same name for their titles; this makes sure that the
    // second one is measured, not the pause title again.
    EXPECT_NE(game->textOf("TextLevel"), game->app().translate(Txt::txtPause));
    expectFit(game->find("TextLevel"), wholeScreen);
  }
}

/// A hint has no box, but must be readable whole at any zoom that a course starts with.
TEST_P(TextFit, TheHintsOfTheCourses) {
  for (const char* course :
       {"runner_1_1", "runner_1_3", "runner_2_2", "runner_4_2", "runner_5_2"}) {
    SCOPED_TRACE(course);
    const Level& level = openLevel(course);
    const Node& caption = game->find("TextHelp");
    EXPECT_LE(caption.size.width, 800);
    expectFit(caption, boundsOf(*level.SKY));
    const Rect picture = boundsOf(game->find("ImageHelp"));
    // Leaves out a rim of 30 on each side, which the caption may cover: of a picture 200 wide, the
    // middle 140 must stay free.
    const Rect sign{picture.left + 30, picture.top + 30, picture.width - 60, picture.height - 60};
    EXPECT_FALSE(boundsOf(caption).overlaps(sign)) << "the caption covers more than the rim";
    for (Node* row : game->findAll("platform")) {
      for (const Node* tile : row->asGroup()->children()) {
        EXPECT_FALSE(boundsOf(caption).overlaps(boundsOf(*tile)));
      }
    }
  }
}

}  // namespace
}  // namespace pellmire
