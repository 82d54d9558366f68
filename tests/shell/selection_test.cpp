/*
 * Covers the three screens where a player picks something: the carousel of worlds, the grid of
 * levels and the grid of runner courses. Each test prepares a save, checks what is open or locked,
 * then taps or drags and looks at the room that is chosen. Many taps are sent on purpose while a
 * screen is moving, leaving or showing a message, to check that they are ignored and that the
 * screen works again afterwards.
 */
#include "tests/game_at.h"

namespace pellmire {
namespace {

using testing::ElementsAre;

TEST(Carousel, OpensOnTheHighestOpenWorld) {
  const PreparedSave save;
  const char* captions[] = {"Forest", "Desert", "Swamp", "Volcano"};
  for (int world = 1; world <= 4; ++world) {
    // Between launches: a game brings back what another program changes while it runs.
    if (world > 1) save.set(worldStatus(world - 1), 1);
    GameAt game("worlds", save);
    EXPECT_EQ(game.centreOf("world" + std::to_string(world)).x, CENTRE.x);
    EXPECT_EQ(game.textOf("textCaptionWorld"), captions[world - 1]);
    EXPECT_EQ(game.countShown("lock"), 4 - world);
  }
}

TEST(Carousel, SnapsToTheNearestWorldAndOnATieToTheLower) {
  GameAt game("worlds");
  // Each drag starts from the world the last one settled on. Worlds lie 550 apart, so 275 is
  // exactly halfway: the first row stays on world1, 276 moves on to world2, and 275 from there
  // stays on world2. Very long drags stop at the last or first world.
  const std::pair<float, const char*> drags[] = {
      {-275, "world1"}, {-276, "world2"}, {-275, "world2"}, {-5000, "world4"}, {5000, "world1"}};
  for (const auto& [travel, world] : drags) {
    game.drag({480, 600}, {travel, 0});
    game.wait(6);
    EXPECT_EQ(game.centreOf(world).x, CENTRE.x) << travel;
  }
  game.down(1, CENTRE);
  // A cancelled touch must snap as a released one does: 400 is past the halfway point to world2.
  game.move(1, CENTRE - Vec2{400, 0});
  game.cancel(1);
  game.wait(6);
  EXPECT_EQ(game.centreOf("world2").x, CENTRE.x);
}

TEST(Carousel, ATapCentresAWorldAndChoosesOnlyOneThatIsCentredAndOpen) {
  GameAt game("worlds");
  game.tap({900, 300});
  game.wait(6);
  EXPECT_EQ(game.textOf("textCaptionWorld"), "Desert");
  // The desert is centred by now but still locked, so the tap must not open it.
  game.tapOn("world2");
  EXPECT_TRUE(game.stays());

  game.tap({60, 300});
  game.wait(6);
  // At 20 units the gesture is a drag and chooses nothing, while at 19 it is still a tap and opens
  // world1.
  game.drag(CENTRE, {20, 0});
  EXPECT_TRUE(game.stays());
  game.drag(CENTRE, {19, 0});
  game.tapOn("btnBack");
  // The choice is stored only when the levels screen comes, so WORLD is still 0 while this one is
  // leaving.
  EXPECT_EQ(game.app().WORLD, 0);
  game.until("levels");
  EXPECT_EQ(game.app().WORLD, 1);
}

TEST(LevelGrid, ShowsCupsAndLocksAndTakesOneChoice) {
  const PreparedSave save;
  // One digit per level: cups 1, 3 and 2 for the first three and none for the others. Level 4 is
  // open without a cup, so with level 5 locked 16 of the 20 cells have a lock.
  save.setCups(1, "13200");
  save.sql("world1.db", "DELETE FROM levels WHERE Level = 5");  // made again, locked
  GameAt game("worlds", save);
  game.open("levels");
  EXPECT_THAT(game.framesOf("cup"), ElementsAre(1, 3, 2));
  EXPECT_EQ(game.countShown("lock"), 16);
  EXPECT_EQ(game.centreOf("cell20"), (Vec2{750, 510}));

  // The locked cells 5 and 6 are passed over, cell4 is taken, and the two taps after it come too
  // late. One sound and level_1_4 prove it.
  for (const char* id : {"cell5", "cell6", "cell4", "cell1", "btnBack"}) game.tapOn(id);
  EXPECT_THAT(game.output().sounds, ElementsAre(Sound::sndBubble));
  EXPECT_FALSE(game.app().banner.shown());
  game.until("loading");
  EXPECT_EQ(game.app().ROOM_LOAD, "level_1_4");
}

TEST(LevelGrid, RefusesALevelBeyondThisEditionAndStaysUsable) {
  GameAt game("menu");
  game.open("levels", "3");
  for (const int refusals : {1, 2}) {
    game.tapOn("cell1");
    // Falls while the message is open and must not be refused a second time, so the count grows by
    // one per round.
    game.tapOn("cell1");
    EXPECT_EQ(game.heard(Sound::sndGudok), refusals);
    EXPECT_EQ(game.textOf("TextHelp"), game.app().translate(Txt::txtNotAvailable));
    game.tapOn("BtnKrestWindow");
    EXPECT_TRUE(game.stays());
    EXPECT_FALSE(game.shows("window"));
  }
  game.tapOn("btnBack");
  game.until("worlds");
}

TEST(CourseGrid, AMetMonsterShowsItsCoursesWithTheirStars) {
  PreparedSave save{{Setting::MONSTER_TURTLE, 1}};
  save.saved.saveStars(2, 1, 3);
  save.saved.saveStars(2, 3, 1);
  GameAt game("levels_runner", save);
  EXPECT_EQ(game.countShown("lock"), 16);

  // The move takes 21 ticks, here 5 and 16. If the second tap counted, it would turn the move
  // around and the positions checked below would be wrong.
  const auto tapTwiceAndWait = [&] {
    game.tapOn("cell2");
    game.wait(5);
    game.tapOn("cell2");  // ignored while it moves
    game.wait(16);
  };
  tapTwiceAndWait();
  EXPECT_EQ(game.centreOf("cell2"), (Vec2{480, 140}));
  EXPECT_FALSE(game.shows("cell1") || game.shows("lock"));
  // The frame is the number of stars plus one: 3 stars give 4, none give 1 and 1 star gives 2.
  EXPECT_THAT(game.framesOf("btnLevelOne"), ElementsAre(4));
  EXPECT_THAT(game.framesOf("btnLevelTwo"), ElementsAre(1));
  EXPECT_THAT(game.framesOf("btnLevelThree"), ElementsAre(2));

  // The same cell leads back, so this round restores the grid and the next opens the courses
  // again.
  tapTwiceAndWait();
  EXPECT_EQ(game.centreOf("cell2"), (Vec2{415, 120}));
  EXPECT_TRUE(game.shows("cell1") && !game.shows("btnLevelOne"));

  tapTwiceAndWait();
  game.tapOn("btnLevelTwo");
  game.until("loading");
  EXPECT_EQ(game.app().ROOM_LOAD, "runner_2_2");
  EXPECT_FALSE(game.app().banner.shown());
}

TEST(CourseGrid, ALockedMonsterShowsAMessageThatHoldsTheGridUntilItIsClosed) {
  const PreparedSave save{{Setting::MONSTER_MUSHROOM, 1}};
  GameAt game("levels_runner", save);
  game.tapOn("cell17");
  EXPECT_EQ(game.textOf("TextHelp"), game.app().translate(Txt::txtMonsterNotAva));
  // This cell is open, but the message holds the grid, so the tap must make no sound; the list
  // checked at the end would show it.
  game.tapOn("cell1");
  game.tapOn("BtnKrestWindow");  // which lies over a locked cell
  EXPECT_FALSE(game.shows("window"));
  // The grid takes taps again only a moment after the message has closed.
  game.wait(3);
  game.tapOn("cell1");
  EXPECT_THAT(game.output().sounds, ElementsAre(Sound::sndButton, Sound::sndBubble));
}

TEST(CourseGrid, RefusesACourseBeyondThisEditionAndStaysUsable) {
  const PreparedSave save{{Setting::MONSTER_SKELET, 1}};
  GameAt game("levels_runner", save);
  game.tapOn("cell9");
  game.wait(21);
  game.tapOn("btnLevelOne");
  EXPECT_EQ(game.heard(Sound::sndGudok), 1);
  EXPECT_EQ(game.textOf("TextHelp"), game.app().translate(Txt::txtNotAvailable));
  game.tapOn("BtnKrestWindow");
  EXPECT_TRUE(game.stays());
  // The message closes back onto the courses, and the monster must still be able to return to the
  // grid.
  game.tapOn("cell9");
  game.wait(21);
  EXPECT_TRUE(game.shows("cell1"));
}

}  // namespace
}  // namespace pellmire
