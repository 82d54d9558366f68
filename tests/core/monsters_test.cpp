/*
 * Follows monsters from spawning to death: what they pay, what they leave or call up, how they
 * heal, and how the spawn list keeps time. Tests kill a monster by setting its health to 0 and
 * waiting a tick, in which the game carries out the death. A new arena holds 100 in money, so a
 * balance of 115 means one payment of 15.
 */
#include "tests/arena.h"

namespace pellmire {
namespace {

TEST(Monsters, ADeathPaysShowsItsDigitsAndLeavesNoLitterBehind) {
  Arena game;
  game.add(Kind::zebra, 600)->health = 0;
  game.wait();
  EXPECT_EQ(game.record.GAVNO, 115);
  // The digits of 15 are drawn with frames one above their value: 1 is frame 2 and 5 is frame 6.
  EXPECT_THAT(game.framesOf("number"), testing::ElementsAre(2, 6));
  EXPECT_EQ(game.count("kakashka"), 5);
  game.wait(115);
  EXPECT_TRUE(game.level().EffectsGroup->empty());
}

TEST(Monsters, SomeKindsLeaveOthersBehind) {
  for (const auto& [kind, remains, count] : {std::tuple{Kind::skelet, "rip", 1},
                                             {Kind::zombie, "rip", 1},
                                             {Kind::jack, "pumpkin", 1},
                                             {Kind::golem, "ugol", 3}}) {
    Arena game;
    game.add(kind, 600)->health = 0;
    game.wait();
    EXPECT_EQ(game.count(remains), count) << toText(kind);
    // The remains are monsters themselves, so an equal count also shows that the dead one is gone.
    EXPECT_EQ(game.count("monster"), count) << toText(kind);
  }
}

TEST(Monsters, AGraveHoldsTheWinBackAndRaisesALighterZombie) {
  Arena game({.head = "timeSpawn = 100", .monsters = "ZOM"});
  game.until([&] { return game.has("zombie"); });
  EXPECT_EQ(game.find<Monster>("zombie").mass, 48);
  game.find<Monster>("zombie").health = 0;
  // Lets the death happen first; otherwise the search below would find the old zombie at once. The
  // grave then takes 201 ticks, with no win declared although the list is used up.
  game.wait();
  EXPECT_EQ(game.until([&] { return game.has("zombie"); }), 201);
  EXPECT_EQ(game.record.PAUSE, Play::running);
  EXPECT_EQ(game.find<Monster>("zombie").mass, 27);
  EXPECT_FALSE(game.has("rip"));
  EXPECT_EQ(game.record.GAVNO, 115) << "a grave that has raised its monster pays nothing";
}

TEST(Monsters, SummonersWalkUntilTheirTimeAndThenCallOthers) {
  for (const auto& [kind, interval, called] :
       {std::tuple{Kind::anubis, 200, 2}, {Kind::demon, 400, 1}}) {
    Arena game;
    const auto summoner = game.add(kind, 400);
    int latestFrame = 0;
    // Samples the frame before each wait, so the tick in which the interval ends, and the
    // summoning may begin, is left out.
    for (int tick = 0; tick < interval; ++tick, game.wait()) {
      latestFrame = std::max(latestFrame, summoner->frame());
    }
    EXPECT_EQ(latestFrame, 12) << "the walk shows its twelfth frame and none of the summoning";
    game.until([&] { return game.has("spawn"); }, 32);
    EXPECT_EQ(game.count("monster"), 1 + called);
    // Half an interval is too short for a second call, so the count has to stay: 1 + 2 = 3 for the
    // anubis.
    game.wait(interval / 2);
    EXPECT_EQ(game.count("monster"), 1 + called);
  }
}

TEST(Monsters, AMummyHealsUpToItsFullHealth) {
  Arena game;
  const auto mummy = game.add(Kind::mummy, 400);
  mummy->health = 8;
  game.wait(50);
  EXPECT_NEAR(mummy->health, 9, 0.01);
  // Healing runs at 1 in 50 ticks, so 100 more would bring 9 to 11 if full health did not stop it
  // at 10.
  game.wait(100);
  EXPECT_EQ(mummy->health, 10);
}

TEST(Spawning, FollowsTheListAndWaitsOutAPause) {
  Arena game({.head = "timeSpawn = 1000", .monsters = "MUS ZERO TUR"});
  // ZERO adds no monster to the total, but it does take up a turn in the list.
  EXPECT_EQ(game.record.MonsterNUM, 2);
  game.until([&] { return game.has("mushroom"); });
  game.wait(29);
  game.tapOn("btnPause");  // the timer runs out before the frame loop can hold it
  game.wait(300);
  EXPECT_EQ(game.record.MonsterID, 2);
  game.tapOn("btnPause");
  // At 30 ticks a second, timeSpawn is 30 ticks, so the turtle comes two intervals after the pause
  // ends; the time spent paused does not count.
  EXPECT_NEAR(game.until([&] { return game.has("turtle"); }), 60, 1);
  EXPECT_EQ(game.record.MonsterNUM, 0);
  EXPECT_EQ(game.textOf("TextMONSTERS"), "0");
}

}  // namespace
}  // namespace pellmire
