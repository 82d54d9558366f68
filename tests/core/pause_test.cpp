/*
 * Plays a simulated game through Arena to check pausing, the pause window's buttons and what
 * happens when a level ends. Each test feeds in presses or system events, lets ticks pass, and
 * then reads the record, the nodes on screen or the stored save. The results tests share finish(),
 * which forces an ending by writing record fields and returns once the end window's button is
 * fully visible, so the taps that follow find it ready.
 */
#include "tests/arena.h"

namespace pellmire {
namespace {

TEST(Pause, TheWindowResumesPlayOnlyIfPlayWasRunning) {
  struct Case {
    std::vector<std::string> inputs;
    Play state;
    bool windowShown;
  };
  // What counts is whether play was already paused when the window opened. btnKrest then btnNext
  // ends running, but with btnPause first the same two presses end paused, with the window gone.
  for (const Case& row : std::vector<Case>{
           {{"btnPause"}, Play::paused, false},
           {{"btnPause", "btnPause"}, Play::running, false},
           {{"btnKrest"}, Play::paused, true},
           {{"btnKrest", "btnPause"}, Play::paused, true},
           {{"btnKrest", "btnNext"}, Play::running, false},
           {{"back", "btnKrest"}, Play::running, false},
           {{"btnPause", "back", "back"}, Play::paused, false},
           {{"btnPause", "btnKrest", "btnNext"}, Play::paused, false},
           {{"suspend"}, Play::paused, true},
           {{"btnPause", "suspend"}, Play::paused, false},
       }) {
    SCOPED_TRACE(testing::PrintToString(row.inputs));
    Arena game;
    const auto falling = game.add(Kind::mushroom, 600);
    // A mushroom in mid-air moves in any tick that runs, so its position and frame show whether
    // the world really stood still, apart from what PAUSE says.
    falling->y = 300;
    for (const std::string& input : row.inputs) {
      if (input == "back") {
        game.back();
      } else if (input == "suspend") {
        game.suspend();
        game.resume();
      } else {
        game.tapOn(input);
      }
    }
    game.wait(5);
    EXPECT_EQ(game.record.PAUSE, row.state);
    EXPECT_EQ(game.shows("window"), row.windowShown);
    const bool still = falling->position() == Vec2{600, 300} && falling->frame() == 1;
    EXPECT_EQ(still, row.state == Play::paused);
  }
}

TEST(Pause, AStrayOrCancelledPressOnAWindowButtonOnlyRestoresIt) {
  Arena game;
  game.back();
  const Vec2 menu = game.centreOf("btnMenu");
  game.down(1, menu);
  game.cancel(1);
  EXPECT_EQ(game.find("btnMenu").xScale, 1);
  game.down(1, menu);
  // The finger slides 101 units up and comes back before it lifts, and even so the press must not
  // count.
  game.move(1, menu - Vec2{0, 101});
  game.up(1, menu);
  EXPECT_TRUE(game.stays());

  game.tapOn("btnMenu");
  game.until("levels");
  EXPECT_EQ(game.app().ROOM_LOAD, "");
}

/// Ends the level with so many of its five lives, and waits for the end window.
void finish(Arena& game, int lives) {
  game.record.lifeEXIT = lives;
  game.record.MonsterID = 2;
  game.wait();
  game.until([&] { return game.shows("btnNext") && game.find("btnNext").alpha == 1; });
}

TEST(Results, KeepTheBetterCupOpenTheNextLevelAndAddToTheTotals) {
  struct Case {
    const char* before;
    int lives;
    Cup shown;
    Cup stored;
  };
  // The seventh digit is this level's cup before the run. A 1 there outlasts a bronze result and
  // reads back as gold, while a 3 gives way to silver.
  for (const Case& row : {Case{"1111110", 5, Cup::gold, Cup::gold},
                          {"1111113", 3, Cup::silver, Cup::silver},
                          {"1111111", 2, Cup::bronze, Cup::gold},
                          {"1111110", 0, Cup::lost, Cup::open}}) {
    SCOPED_TRACE(row.lives);
    Arena game({.prepare = [&](const PreparedSave& save) {
      save.setCups(1, row.before);
      // Starting from 40 tells adding from overwriting: the one throw below must bring the stored
      // total to 41.
      save.set(Setting::WM, 40);
    }});
    game.tap(CENTRE);
    finish(game, row.lives);
    EXPECT_EQ(game.find<Sprite>("Kubok").frame(), static_cast<int>(row.shown));
    game.app().saved.settle();
    EXPECT_EQ(game.save.saved.cups(1)[7], row.stored);
    EXPECT_EQ(game.save.saved.cups(1)[8], Cup::open);
    EXPECT_EQ(game.save.stored(Setting::WM), 41);
    EXPECT_EQ(game.save.stored(Setting::FIRST), 0);
    EXPECT_EQ(game.count("paper"), isWon(row.shown) ? 52 : 0);

    game.back();
    EXPECT_FALSE(game.shows("window"));
    game.tapOn("btnNext");
    EXPECT_EQ(game.app().ROOM_LOAD, isWon(row.shown) ? "level_1_8" : "level_1_7");
  }
}

TEST(Results, TheLastCupCompletesTheWorldAndLevelTwentyLeadsToTheGrid) {
  Arena game({.name = "level_2_20", .prepare = [](const PreparedSave& save) {
                // The last digit alone is 0, so winning this level fills the final gap in the
                // world.
                save.setCups(2, "11111111111111111110");
              }});
  finish(game, 4);
  game.app().saved.settle();
  EXPECT_EQ(game.save.stored(Setting::WORLD2), 1);
  game.tapOn("btnNext");
  game.until("levels");
}

TEST(Results, AnEndInTheTickOfAPauseShowsTheEndWindowAlone) {
  Arena game;
  game.back();
  // No wait separates back() from the writes in finish(), so the pause and the ending meet in one
  // tick.
  finish(game, 5);
  EXPECT_FALSE(game.shows("window"));
  EXPECT_FALSE(game.shows("ImagePause"));
}

}  // namespace
}  // namespace pellmire
