/*
 * Walks between screens as a player would and checks the music, the banner and the scene on each
 * arrival. Longer routes are tables of steps run by one function, each step starting on the screen
 * where the last one ended, so the order of the rows is part of the test. Other tests cover
 * refused entries, the back key, presses that stray off a button and the slide show of the
 * farewell screen.
 */
#include "tests/game_at.h"

namespace pellmire {
namespace {

using testing::ElementsAre;

// One tap and what must hold once the scene it leads to has been reached.
struct Step {
  const char* button;
  const char* scene;
  const char* music;
  bool banner;
};

constexpr const char* menuTune = "MAIN MENU.ogg";
constexpr const char* mapTune = "KOMIKS.ogg";

// Expects the button of the first step to be on the current screen already. A tap that does not
// change the scene cannot be a step, because each one waits for its scene.
void walk(Driver& game, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.button << " to " << step.scene);
    game.tapOn(step.button);
    game.until(step.scene);
    EXPECT_EQ(game.output().music, step.music);
    EXPECT_EQ(game.app().banner.shown(), step.banner);
    // The scene just left must be gone from the director, or scenes would pile up along the route.
    EXPECT_EQ(game.app().stage.director.find(game.app().stage.director.previousName()), nullptr);
    game.wait(100);  // for the menu's intro
  }
}

TEST(Navigation, ANewPlayerReachesEveryScreenAndLeavesIt) {
  Driver game;
  // A bare Driver starts at the logo, so the menu has to be awaited.
  game.until("menu");
  game.wait(100);
  walk(game, {{"btnAchivments", "achivments", menuTune, true},
              {"btnBack", "menu", menuTune, true},
              {"btnHelp", "help", menuTune, false},
              {"btnBack", "menu", menuTune, true},
              {"btnINFO", "info", menuTune, false},
              {"btnBack", "menu", menuTune, true},
              {"start", "games", menuTune, true},
              {"btnDefense", "worlds", mapTune, true},
              {"world1", "levels", mapTune, true},
              {"btnBack", "worlds", mapTune, true},
              {"btnBack", "games", menuTune, true},
              {"btnBack", "menu", menuTune, true}});
  // Kept out of the table because it only opens the question; btnNo is what leads to the farewell
  // screen.
  game.tapOn("btnExit");
  walk(game, {{"btnNo", "exit", menuTune, false}});
  game.tapOn("btnExit");
  EXPECT_TRUE(game.app().stage.ended());
  // The whole list is compared, so the games, worlds and levels screens must report nothing.
  EXPECT_THAT(game.output().events,
              ElementsAre("Start App", "Achivments room", "Help room", "Info room"));
}

TEST(Navigation, ANewPlayerEntersTheFirstLevelAndComesBackHavingMetTheMushroom) {
  Driver game;
  game.until("menu");
  game.wait(100);
  walk(game, {{"start", "games", menuTune, true},
              {"btnDefense", "worlds", mapTune, true},
              {"world1", "levels", mapTune, true},
              {"cell1", "level_1_1", "LIGHT1.ogg", false}});
  const auto closeWindows = [&](int count) {
    for (; count > 0; --count) {
      // The windows come one after another, so each has to be awaited before it can be closed.
      game.until([&] { return game.has("btnKrestWindow"); });
      game.tapOn("btnKrestWindow");
    }
  };
  // A new player gets five windows in the first level before the pause button appears.
  closeWindows(5);
  game.until([&] { return game.find("btnPause").shown(); });
  game.tapOn("btnPause");
  // Pausing for the first time brings up one more window, which has to go before the pause menu
  // can be used.
  closeWindows(1);
  game.tapOn("btnKrest");
  walk(game, {{"btnMenu", "levels", mapTune, true},
              {"btnBack", "worlds", mapTune, true},
              {"btnBack", "games", menuTune, true},
              {"btnRunner", "levels_runner", mapTune, true},
              {"btnBack", "games", menuTune, true},
              {"btnBack", "menu", menuTune, true}});
  // The walk ends in the menu, where the mushroom now appears because the level has been entered.
  EXPECT_TRUE(game.has("mushroom"));
}

TEST(Navigation, TheRunnerModeIsRefusedUntilThen) {
  GameAt game("games");
  EXPECT_TRUE(game.shows("lock"));
  // The second round shows that the button works again once the bounce is over: the count must go
  // from 1 to 2.
  for (const int refusals : {1, 2}) {
    game.tapOn("btnRunner");
    game.tapOn("btnBack");  // ignored during the bounce
    EXPECT_TRUE(game.stays());
    EXPECT_EQ(game.heard(Sound::sndGudok), refusals);
  }
}

TEST(Navigation, TheBackKeyEndsTheGameOnlyOnTheLogoAndTheFarewellScreen) {
  GameAt game("menu");
  for (const char* screen :
       {"achivments", "help", "info", "games", "worlds", "levels", "levels_runner"}) {
    game.open(screen);
    game.back();
    EXPECT_TRUE(game.stays()) << screen;
  }
  game.open("exit");
  game.back();
  EXPECT_TRUE(game.app().stage.ended());

  // A fresh Driver is needed, since the first game has already ended.
  Driver atTheLogo;
  atTheLogo.back();
  EXPECT_TRUE(atTheLogo.app().stage.ended());
}

TEST(Navigation, AStrayedOrCancelledPressRestoresTheButtonAndFreesTheScreen) {
  // The number is how far below its centre a press still holds the button: 75 for start, 110 for
  // the others.
  const std::tuple<const char*, const char*, float> buttons[] = {
      {"menu", "start", 75},          {"menu", "btnHelp", 110},   {"games", "btnDefense", 110},
      {"worlds", "btnBack", 110},     {"levels", "btnBack", 110}, {"levels_runner", "btnBack", 110},
      {"achivments", "btnBack", 110}, {"help", "btnBack", 110},   {"info", "btnBack", 110},
      {"exit", "btnExit", 110}};
  GameAt game("menu");
  for (const auto& [screen, id, reach] : buttons) {
    SCOPED_TRACE(testing::Message() << id << " on " << screen);
    game.open(screen);
    game.wait(100);
    const Node& button = game.find(id);
    const float rest = button.xScale;
    const Vec2 centre = game.centreOf(id);

    game.down(1, centre);
    game.cancel(1);
    EXPECT_EQ(button.xScale, rest);

    game.down(1, centre);
    game.move(1, centre + Vec2{0, reach});
    EXPECT_GT(button.xScale, rest);
    // One unit further lets go: at 110 btnHelp is still enlarged, at 111 it is back at its resting
    // scale.
    game.move(1, centre + Vec2{0, reach + 1});
    EXPECT_EQ(button.xScale, rest);
    // The finger returns to the centre before lifting, yet a press that has strayed must not count
    // as a tap.
    game.up(1, centre);
    ASSERT_TRUE(game.stays());
  }
}

TEST(Farewell, ShowsTheScreenshotsInTurnForEver) {
  GameAt game("exit");
  game.wait(20);
  for (std::size_t turn = 0; turn < 18; ++turn) {
    // Eight pictures take turns of 60 ticks. The 18 turns make two full rounds and two more, so
    // turn 8 must show picture 0 again.
    EXPECT_EQ(game.findAll("screenshot").at(turn % 8)->x, CENTRE.x) << turn;
    game.wait(60);
  }
  game.tapOn("btnBuy");
  EXPECT_THAT(game.output().opened, ElementsAre(game.app().deployment.fullEditionPage));
}

}  // namespace
}  // namespace pellmire
