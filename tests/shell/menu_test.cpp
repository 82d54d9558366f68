/*
 * Drives the main menu through its intro, its settings, the question asked before leaving and the
 * monsters that walk below. The fixture hands each of its tests a menu whose intro is over, and
 * its helpers flip the three switches and then read them back in a second game started on a copy
 * of the saves. Tests that need a particular save, or the menu from its first tick, build their
 * own game instead.
 */
#include <set>

#include "tests/game_at.h"

namespace pellmire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuTest : public testing::Test {
 protected:
  // The tests tap at once, so the intro has to be over before they begin.
  MenuTest() { game.wait(100); }

  void openSettings() {
    game.tapOn("btnSettings");
    // The switches need this time to come out before they can be tapped.
    game.wait(25);
  }
  void flipAllSwitches() {
    openSettings();
    for (const char* id : {"btnSound", "btnMusic", "btnFlag"}) game.tapOn(id);
  }
  /// On a copy of the saves, since this game still holds its folder, as only a running one would.
  void expectFlippedAtNextLaunch() {
    // This must precede the copy, since the next game knows only what the folder holds at that
    // moment.
    game.app().saved.settle();
    const TemporaryDirectory copy;
    std::filesystem::copy(save.path(), copy.path(), std::filesystem::copy_options::recursive);
    GameAt next("menu", {.documents = copy.path()});
    EXPECT_EQ(next.output().music, "");
    EXPECT_EQ(next.app().settings.language(), Language::RUS);
    // Frames 5, 7 and 1 are those of the flipped switches: sound off, music off and Russian.
    EXPECT_THAT(next.framesOf("btnSound"), ElementsAre(5));
    EXPECT_THAT(next.framesOf("btnMusic"), ElementsAre(7));
    EXPECT_THAT(next.framesOf("btnFlag"), ElementsAre(1));
  }

  // Must stay declared before the game: members are built in this order and destroyed in reverse,
  // so the save exists for as long as the game that was started on it.
  PreparedSave save;
  GameAt game{"menu", save};
};

TEST_F(MenuTest, TheIntroBringsEverythingToRest) {
  EXPECT_EQ(game.centreOf("btnSettings"), (Vec2{100, 100}));
  EXPECT_EQ(game.centreOf("btnHelp"), (Vec2{860, 360}));
  for (const char* id : {"btnExit", "btnVOTE", "gameName", "start"}) {
    const Node& widget = game.find(id);
    EXPECT_THAT((std::array{widget.rotation, widget.xScale, widget.alpha}), ElementsAre(0, 1, 1))
        << id;
  }
  EXPECT_FALSE(game.shows("editorDefense") || game.shows("editorRunner") || game.shows("btnSound"));
}

TEST_F(MenuTest, TheSwitchesActAtOnce) {
  flipAllSwitches();
  // The music and flag switches come after sound has been turned off and so add nothing to the
  // count.
  EXPECT_EQ(game.heard(Sound::sndButton), 2);  // the settings button and the sound switch
  EXPECT_EQ(game.output().music, "");
  game.tapOn("btnMusic");
  EXPECT_EQ(game.output().music, "MAIN MENU.ogg");
  game.tapOn("btnSettings");
  EXPECT_FALSE(game.shows("btnSound") || game.shows("Pole"));
  game.back();
  // The question is opened after the flag was tapped, so it shows that the language changes
  // without a restart.
  EXPECT_THAT(game.textOf("TextExit"), testing::StartsWith("Нравится"));
}

TEST_F(MenuTest, SettingsSurviveQuittingByTheFarewellScreen) {
  flipAllSwitches();
  game.tapOn("btnExit");
  // Declining to rate leads to the farewell screen, and the next btnExit is the one on that
  // screen.
  game.tapOn("btnNo");
  game.until("exit");
  game.tapOn("btnExit");
  expectFlippedAtNextLaunch();
}

TEST_F(MenuTest, SettingsSurviveClosingTheWindow) {
  flipAllSwitches();
  game.quit();
  expectFlippedAtNextLaunch();
}

TEST_F(MenuTest, PlayHoldsEveryOtherButtonAndSavesTheSettings) {
  flipAllSwitches();
  game.tapOn("start");
  // Comes while the menu is already leaving; if it were obeyed, the game would head for the help
  // screen instead.
  game.tapOn("btnHelp");
  game.until("games");
  expectFlippedAtNextLaunch();
}

TEST_F(MenuTest, TheQuestionAsksForARatingUntilTheStoreHasBeenOpened) {
  game.back();
  EXPECT_EQ(game.textOf("TextExit"), game.app().translate(Txt::txtVote));
  game.tapOn("YesVote");
  EXPECT_THAT(game.output().opened, ElementsAre(game.app().deployment.storePage));
  EXPECT_TRUE(game.stays());

  // The store was opened by YesVote, so from now on the same key asks about quitting instead of
  // rating.
  game.back();
  EXPECT_EQ(game.textOf("TextExit"), game.app().translate(Txt::txtQuit));
  game.tapOn("NoExit");
  EXPECT_FALSE(game.shows("window"));
  EXPECT_TRUE(game.stays());

  game.tapOn("btnExit");
  game.tapOn("YesExit");
  game.until("exit");
}

TEST_F(MenuTest, TheRateButtonCountsAsARating) {
  game.tapOn("btnVOTE");
  EXPECT_THAT(game.output().opened, ElementsAre(game.app().deployment.storePage));
  game.wait(1);
  EXPECT_TRUE(save.saved.hasVoted());
}

TEST_F(MenuTest, OnlyTheFullEditionButtonActsBehindTheQuestion) {
  // The settings are opened first so that btnSound is there to be tapped. That it is still shown
  // at the end proves the tap on btnSettings did nothing either.
  openSettings();
  game.back();
  for (const char* id :
       {"start", "btnHelp", "btnVOTE", "btnSound", "btnSettings", "btnExit", "btnBuy"}) {
    game.tapOn(id);
  }
  EXPECT_TRUE(game.stays());
  EXPECT_TRUE(game.shows("window") && game.shows("btnSound"));
  EXPECT_TRUE(game.app().settings.on(Setting::SOUND));
  EXPECT_THAT(game.output().opened, ElementsAre(game.app().deployment.fullEditionPage));
}

TEST(Menu, TheFullEditionButtonBlinks) {
  GameAt game("menu");
  const Node& button = game.find("btnBuy");
  // The result of until is the number of ticks waited: 25 to darken and 25 to return, a blink of
  // 50 in all.
  EXPECT_EQ(game.until([&] { return button.tint == grey(150); }), 25);
  EXPECT_EQ(game.until([&] { return button.tint == white; }), 25);
}

TEST(Menu, AMetMonsterHopsEvenWhenItsTouchIsCancelled) {
  const PreparedSave save{{Setting::MONSTER_TURTLE, 1}, {Setting::MONSTER_RIP, 1}};
  GameAt game("menu", save);
  // The grave counts as met in the save but does not walk in the menu, so the turtle is the only
  // child.
  ASSERT_EQ(game.find<Group>("MonsterGroup").children().size(), 1u);
  game.wait(25);
  const Node& turtle = game.find("turtle");
  const float ground = turtle.y;
  game.down(1, game.centreOf("turtle"));
  // Pressing alone is silent; the sound and the hop come with the end of the touch, even a
  // cancelled one.
  EXPECT_THAT(game.output().sounds, IsEmpty());
  game.cancel(1);
  game.wait(3);
  EXPECT_THAT(game.output().sounds, ElementsAre(Sound::sndFart1));
  // The y axis points down, so a smaller y is higher up.
  EXPECT_LT(turtle.y, ground - 5);
}

TEST(Menu, AllSeventeenMonstersWalkToAndFroOnTheGround) {
  const PreparedSave save;
  save.meetAll();
  GameAt game("menu", save);
  const std::vector<Node*> monsters = game.find<Group>("MonsterGroup").children();
  ASSERT_EQ(monsters.size(), 17u);
  // Holds one entry for each monster and side, however often it gets there. With 17 monsters the
  // count reaches 34 only if every one has been more than 375 from the centre on both sides.
  std::set<std::pair<Node*, bool>> edgesReached;
  for (int tick = 0; tick < 1300; ++tick) {
    game.wait();
    for (Node* monster : monsters) {
      ASSERT_TRUE((Rect{90, 380, 780, 180}.contains(monster->position()))) << monster->name.text();
      // The walking animation of anubis is one frame shorter than the limit for the others.
      ASSERT_LE(monster->as<Sprite>().frame(), monster->name.text() == "anubis" ? 11 : 12);
      if (std::abs(monster->x - CENTRE.x) > 375)
        edgesReached.emplace(monster, monster->x < CENTRE.x);
    }
  }
  EXPECT_EQ(edgesReached.size(), 2 * monsters.size());
}

}  // namespace
}  // namespace pellmire
