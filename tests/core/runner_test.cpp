/*
 * Runs courses through Track and checks what the runner survives, how its controls behave and how
 * a course ends. A test lays out Placements, advances with runTo() or until(), and inspects the
 * runner, the record, the sounds or the saved stars. runTo() tells whether the runner reached that
 * x alive, and until() returns the ticks that passed, which several tests compare with exact
 * timings.
 */
#include "tests/arena.h"

namespace pellmire {
namespace {

// Also the quick way to a death in later tests: a runner left alone meets these at x 1200, so
// runTo(2000) fails.
const Placement spikes{.kind = Name::piki, .x = 1200, .y = groundY - 35, .rotation = -90};
const Placement bird{Name::BadBird, 1200, groundY - 70, -1};
const Placement cannon{Name::cannon, 2000, groundY - 50, -1};

TEST(Runner, EachHazardKillsUnlessItsOwnControlMeetsIt) {
  struct Case {
    Placement hazard;
    std::string button;
    float pressAt;
    bool survives;
  };
  const Placement mine{Name::present, 1200, groundY - 46};
  const Placement thornBall{Name::koluchka, 1800, groundY - 50};
  // The rows with the wrong control prove that the hazard really kills, so survival in the others
  // is due to the control. The cannon stands at 2000, past the goal of 1800, so its shot is what
  // the runner has to meet.
  for (const Case& row : std::vector<Case>{{spikes, "btnShield", 900, false},
                                           {spikes, "btnJump", 1050, true},
                                           {bird, "btnShield", 900, false},
                                           {bird, "btnPunch", 1000, true},
                                           {cannon, "btnPunch", 900, false},
                                           {cannon, "btnShield", 500, true},
                                           {mine, "btnShield", 900, false},
                                           {mine, "btnJump", 1030, true},
                                           {thornBall, "btnShield", 900, false}}) {
    SCOPED_TRACE(fmt::format("{} met with {}", toText(row.hazard.kind), row.button));
    Track game({row.hazard});
    game.runTo(row.pressAt);
    game.hold(row.button);
    EXPECT_EQ(game.runTo(1800), row.survives);
  }
}

TEST(Runner, AHeldJumpOpensTheParachuteOnTheTenthTickWhereThereIsOne) {
  Track game;
  game.hold("btnJump");
  EXPECT_EQ(game.until([&] { return game.shows("parachute"); }), 10);
  game.wait(15);
  const float before = game.runner().y;
  game.wait();
  // y grows downwards, so under the open parachute the runner sinks about 3.3 units in one tick.
  EXPECT_NEAR(game.runner().y - before, 3.3, 0.1);
  game.release("btnJump");
  game.wait();
  EXPECT_FALSE(game.shows("parachute"));

  Track without({}, "PARACHUTE = false");
  without.hold("btnJump");
  // Fifteen ticks is five more than the parachute needs where the level has one.
  without.wait(15);
  EXPECT_FALSE(without.shows("parachute"));
}

TEST(Runner, ControlsWorkUnderSeveralFingersAndKeysAndAlwaysLetGo) {
  Track game;
  game.hold("btnShield", 1);
  game.hold("btnJump", 2);
  game.key(Key::x, true);
  EXPECT_TRUE(game.has("bubble") && game.has("punch"));
  EXPECT_EQ(game.runner().status, Status::letit);

  // Sliding the finger off the button lets go of the shield just as lifting it would, and the z
  // key then brings it back.
  game.move(1, CENTRE);
  EXPECT_FALSE(game.has("bubble"));
  game.key(Key::z, true);
  EXPECT_TRUE(game.has("bubble"));
  game.tapOn("btnPause");
  game.key(Key::z, false);
  game.release("btnJump", 2);
  EXPECT_FALSE(game.has("bubble")) << "a release counts during a pause too";
  EXPECT_EQ(game.record.PRESS, 0);
}

TEST(Runner, GravityTurnsOverOnlyWhileStandingAndTheOpenSkyKills) {
  Track game({{.kind = Name::platform, .x = 450, .y = 350, .blocks = 10}});
  game.tapOn("btnGravity");
  game.wait(3);
  // Three ticks after the first flip the runner is still in flight, so this tap must be ignored.
  // If it counted, yScale would not end at -1.
  game.tapOn("btnGravity");
  ASSERT_TRUE(game.runTo(1000));
  // The runner hangs under the platform, whose y is 350, so it rests about 97 units lower.
  EXPECT_NEAR(game.runner().y, 447, 2);
  EXPECT_EQ(game.runner().yScale, -1);
  // Past the platform's end nothing stops the upward fall, and the runner dies before reaching
  // 2000.
  EXPECT_FALSE(game.runTo(2000));
}

TEST(Runner, AGravityFlipIsNotLostToAContactInTheSameTick) {
  Track game;
  const Vec2 at = game.runner().position();
  // The sensor is put right on the runner, so that its contact falls in the same tick as the flip.
  runPlacement(game.level(), {Name::SensorLetit, at.x, at.y}, Mode::runner);
  game.tapOn("btnGravity");
  game.wait();
  EXPECT_EQ(game.runner().gravityScale(), -1);
}

TEST(Runner, SensorsAndSignsChangeTheRun) {
  Track game({{Name::Faster, 700, groundY - 50},
              {Name::Faster, 900, groundY - 50},
              {.kind = Name::SensorScale, .x = 600, .y = 700, .SCALE = 0.75},
              {Name::SensorLetit, 1200, groundY - 40},
              {Name::left, 2000, groundY - 40}});
  game.runTo(1300);
  // Both signs, at 700 and 900, are behind the runner by 1300, so this is the speed after two
  // raises.
  EXPECT_FLOAT_EQ(game.record.MonsterSpeed, 13.52f);
  game.tapOn("btnJump");
  EXPECT_EQ(game.heard(Sound::sndBoxer), 0) << "it counts as airborne";
  game.until([&] { return game.runner().facing() < 0; });
  EXPECT_EQ(game.level().levelBox->xScale, 0.75f);
}

TEST(Runner, AWallHoldsEveryKindOfRunnerAfterEachSpeedUp) {
  constexpr float floorY = 750;
  constexpr float wallX = 1350;
  for (int kind = 1; kind <= 8; ++kind) {
    std::vector<Placement> layout{
        {.kind = Name::platform, .x = 750, .y = floorY, .blocks = 7},
        {.kind = Name::platform, .x = wallX, .y = floorY - 100, .blocks = 1}};
    // The layout is declared outside this loop and keeps growing: the first round has the sign at
    // 900, the second has both, so the wall is tried at two speeds.
    for (const float signX : {900.0f, 1000.0f}) {
      layout.push_back({Name::Faster, signX, floorY - 100});
      Track game(layout, "", fmt::format("runner_{}_3", kind));
      game.runner().moveTo({720, floorY - 130});
      game.runTo(1100);
      SCOPED_TRACE(fmt::format("kind {} at speed {}", kind, game.record.MonsterSpeed));
      ASSERT_GT(game.record.MonsterSpeed, 10);
      const float standingY = game.runner().y;
      // Checking in each tick catches a runner that slips through the wall or sinks into the floor
      // for a moment and then comes back, which a single check at the end could miss.
      for (int tick = 0; tick < 120; ++tick) {
        game.wait();
        ASSERT_LT(game.runner().x, wallX);
        ASSERT_LT(game.runner().y, standingY + 5);
      }
    }
  }
}

TEST(Runner, APlankCarriesForThirtyTicksOfPlay) {
  Track game({{Name::crush, 2000, 600}});
  game.runner().moveTo({1920, 530});
  game.until([&] { return game.heard(Sound::sndCrush) == 1; });
  game.tapOn("btnPause");
  // The hundred paused ticks must not use up the plank's time, so the full 30 are still to come
  // when play resumes.
  game.wait(100);
  game.tapOn("btnPause");
  EXPECT_EQ(game.until([&] { return !game.has("crush"); }), 30);
}

TEST(Runner, ACannonballThatMeetsNothingGoesAtTheLevelsEdge) {
  Track game({{Name::cannon, 1000, 300, -1}});
  game.until([&] { return game.has("wm"); });
  // After forty ticks the ball is still at the cannon's height, so it flies level instead of
  // falling. Twelve ticks later it has been removed.
  game.wait(40);
  EXPECT_NEAR(game.find("wm").y, 300, 0.01);
  game.wait(12);
  EXPECT_FALSE(game.has("wm"));
}

TEST(Runner, ADeathRestartsTheCourseUnlessThePlayerLeavesFirst) {
  Track restarted({spikes});
  restarted.runTo(2000);
  EXPECT_EQ(restarted.until([&] { return restarted.app().stage.director.changing(); }), 105);
  restarted.until("loading");
  restarted.until("runner_1_3");
  EXPECT_EQ(restarted.level().scene.PAUSE, Play::paused);
  EXPECT_EQ(restarted.save.saved.stars()["1_3"], 0);

  Track left({spikes});
  left.runTo(2000);
  // Ten ticks short of the 105 after which the restart begins. The 200 ticks waited after leaving
  // outlast that moment, so a restart still pending would show up as a change of scene.
  left.wait(95);
  left.back();
  left.tapOn("btnMenu");
  left.wait(200);
  EXPECT_EQ(left.scene(), "levels_runner");
}

TEST(Runner, TheCameraHoldsTheRunnerStillOnTheScreenWhileItSwellsAndBursts) {
  Track game({spikes});
  EXPECT_FALSE(game.runTo(2000));
  const Handle<Monster> dying = game.record.MONSTER;
  // Converts through levelBox at each call, so the result includes the camera's movement and zoom
  // at that moment.
  const auto onScreen = [&] { return game.level().levelBox->toScreen()(dying->position()); };
  const Vec2 before = onScreen();
  game.until([&] { return dying->xScale > 2; });
  EXPECT_LT(distance(onScreen(), before), 0.5f);
}

TEST(Runner, StarsComeForTheFinishEveryPileAndEveryCoinAndOnlyBetterOnesAreKept) {
  struct Case {
    float pileY;
    float coinY;
    int before;
    int shown;
    int stored;
  };
  constexpr float onTheWay = groundY - 40;
  // A y of 300 puts an object out of the runner's reach. With both missed, the finish alone earns
  // one star, and the two stars saved before are kept.
  for (const Case& row :
       {Case{onTheWay, onTheWay, 0, 3, 3}, {300, onTheWay, 1, 2, 2}, {300, 300, 2, 1, 2}}) {
    // The pile is so near the camp that it is still in flight at the finish.
    Track game({{Name::kakashkaRunner, 3600, row.pileY}, {Name::coin, 2000, row.coinY, 0.5, 0.5}});
    game.app().saved.saveStars(1, 3, row.before);
    game.until([&] { return game.shows("btnNext") && game.find("btnNext").alpha == 1; });
    EXPECT_EQ(game.heard(Sound::sndEndStar), row.shown);
    // An earned star lies exactly over its dark twin, so equal centres mean that it was awarded:
    // the second for the pile, the third for the coin.
    EXPECT_EQ(game.centreOf("LevelEndStar2") == game.centreOf("LevelEndStarDark2"),
              row.pileY == onTheWay);
    EXPECT_EQ(game.centreOf("LevelEndStar3") == game.centreOf("LevelEndStarDark3"),
              row.coinY == onTheWay);
    EXPECT_EQ(game.has("paper"), row.shown == 3);
    EXPECT_EQ(game.save.saved.stars()["1_3"], row.stored);
    game.tapOn("btnNext");
    game.until("levels_runner");
  }
}

}  // namespace
}  // namespace pellmire
