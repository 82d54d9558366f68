/*
 * Checks the bot's two halves against the running game: Eyes, which give the level as it stood
 * some ticks ago, and Hands, which tap and drag within the limits of a person. The tests act
 * through the bot but measure the outcome in the game's own level and view. Hands get a callback
 * that makes the eyes look, so that the sight moves on while the hands are busy.
 */
#include "tools/bot/hands.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/objects/furniture.h"
#include "core/objects/weapons.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

/// A level, running, and seen through the bot's eyes; the first one unless told.
struct FirstLevel {
  explicit FirstLevel(const std::string& name = "level_1_1") {
    game.open(name);
    startLevel(game);
    eyes.emplace(screen, limits.sightLag);
  }

  // Comes before screen, which is built on it: members are initialised in the order of their
  // declaration.
  Driver game;
  Display screen{game};
  const Limits limits = Limits::person();
  std::optional<Eyes> eyes;  ///< Made once the level is there.
};

TEST(Eyes, SeeTheLevelAsItStoodSomeTicksBefore) {
  FirstLevel level;
  // Those on the screen, from the left.
  std::map<int, std::vector<Vec2>> stood;
  const Rect screen = level.game.app().stage.view();
  for (int tick = 1; tick <= 150; ++tick) {
    level.game.wait();
    level.eyes->look();
    level.game.level().MonsterGroup->forEach([&](Node& monster) {
      if (monster.name == Name::monster && screen.contains(centreOnScreen(monster)))
        stood[tick].push_back(monster.position());
    });
    // Sorting both sides by x pairs the monsters up, whatever order the group and the sight list
    // them in.
    std::ranges::sort(stood[tick], {}, &Vec2::x);
  }
  const Sight& seen = level.eyes->seen();
  ASSERT_EQ(seen.tick, 150 - level.limits.sightLag);
  std::vector<Vec2> inView;
  for (const Sighting& monster : seen.monsters) {
    // A sighting may date from an earlier tick; only those of the seen tick can be compared with
    // what stood then.
    if (monster.tick == seen.tick) inView.push_back(monster.position);
  }
  std::ranges::sort(inView, {}, &Vec2::x);
  ASSERT_FALSE(inView.empty());
  // The loop below uses one index for both lists, so unequal sizes have to stop the test here.
  ASSERT_EQ(inView.size(), stood[seen.tick].size());
  // The screen shows whole pixels.
  const float pixel = 1 / level.game.level().levelBox->toScreen().xAxis.x;
  for (std::size_t i = 0; i < inView.size(); ++i) {
    EXPECT_NEAR(inView[i].x, stood[seen.tick][i].x, pixel);
    EXPECT_NEAR(inView[i].y, stood[seen.tick][i].y, pixel);
  }
  // Had no monster moved, positions taken without any lag would have passed the comparison above.
  EXPECT_NE(stood[seen.tick], stood[150]);
}

TEST(Hands, TapNoOftenerThanTheLimitAndScatterWithinIt) {
  FirstLevel level;
  Hands hands(level.screen, *level.eyes, level.limits, level.game.level().bounds(),
              [&] { level.eyes->look(); });
  hands.wait(level.limits.sightLag);
  const Vec2 aim = level.game.level().toLevel(CENTRE);
  ASSERT_TRUE(hands.canTap(aim));
  // Screen pixels per level unit, as the scatter is limited on the screen: at a scale of 0.5, 10
  // units off the aim are 5 pixels.
  const float scale = level.game.level().levelBox->toScreen().xAxis.x;

  std::vector<int> ticks;
  float farthest = 0;
  for (int tap = 0; tap < 8; ++tap) {
    hands.tap(aim);
    ticks.push_back(level.eyes->now());
    // The newest missile is the last child, and its x and targetY tell where the tap came down.
    const auto& melon = level.game.level().WeaponGroup->children().back()->as<Missile>();
    farthest = std::max(farthest, distance({melon.x, melon.targetY}, aim) * scale);
  }
  EXPECT_EQ(level.game.level().scene.counters[Setting::WM], 8) << "each tap throws";
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i] - ticks[i - 1], level.limits.tapInterval());
  }
  EXPECT_LE(farthest, level.limits.tapScatter + 0.01f);
  EXPECT_GT(farthest, 1) << "the taps scatter";
}

// 2_16 is more than two views wide at the farthest zoom, and its camp lies beyond one drag from the
// hatch, where the play begins: a look there takes several.
TEST(Hands, PanTowardAPlaceSeveralDragsAway) {
  FirstLevel level("level_2_16");
  Hands hands(level.screen, *level.eyes, level.limits, level.game.level().bounds(),
              [&] { level.eyes->look(); });
  hands.zoomOut();
  const Node& camp = *level.game.level().Exit;
  const auto inView = [&] { return level.game.app().stage.view().contains(centreOnScreen(camp)); };
  ASSERT_FALSE(inView());
  ASSERT_FALSE(hands.panTo(camp.position())) << "no one drag brings it into view";

  int drags = 0;
  // The level x under the middle of the screen, which grows as the view moves right.
  float across = level.game.level().toLevel(CENTRE).x;
  while (!inView() && drags < 10) {
    ASSERT_TRUE(hands.panToward(camp.position())) << "drag " << drags;
    const float now = level.game.level().toLevel(CENTRE).x;
    EXPECT_GT(now, across) << "each drag goes the camp's way";
    across = now;
    ++drags;
  }
  EXPECT_TRUE(inView());
  EXPECT_GT(drags, 1);

  const Rect bounds = level.game.level().bounds();
  const Vec2 corner{bounds.right(), bounds.top};
  // Drags until one is refused, at most 10 times; the refusal must then hold for one more call.
  for (int drag = 0; drag < 10 && hands.panToward(corner); ++drag) {
  }
  EXPECT_FALSE(hands.panToward(corner)) << "at the level's edge the view goes no further";
}

}  // namespace
}  // namespace pellmire
