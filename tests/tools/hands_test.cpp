#include "tools/bot/hands.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/objects/weapons.h"
#include "tools/driver/play.h"

namespace pellmire {
namespace {

/// The first level, running, and seen through the bot's eyes.
struct FirstLevel {
  FirstLevel() {
    game.open("level_1_1");
    startLevel(game);
    eyes.emplace(screen, limits.sightLag);
  }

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
    std::ranges::sort(stood[tick], {}, &Vec2::x);
  }
  const Sight& seen = level.eyes->seen();
  ASSERT_EQ(seen.tick, 150 - level.limits.sightLag);
  std::vector<Vec2> inView;
  for (const Sighting& monster : seen.monsters) {
    if (monster.tick == seen.tick) inView.push_back(monster.position);
  }
  std::ranges::sort(inView, {}, &Vec2::x);
  ASSERT_FALSE(inView.empty());
  ASSERT_EQ(inView.size(), stood[seen.tick].size());
  for (std::size_t i = 0; i < inView.size(); ++i) {
    EXPECT_NEAR(inView[i].x, stood[seen.tick][i].x, 0.01f);
    EXPECT_NEAR(inView[i].y, stood[seen.tick][i].y, 0.01f);
  }
  EXPECT_NE(stood[seen.tick], stood[150]);
}

TEST(Hands, TapNoOftenerThanTheLimitAndScatterWithinIt) {
  FirstLevel level;
  Hands hands(level.screen, *level.eyes, level.limits, level.game.level().bounds(),
              [&] { level.eyes->look(); });
  hands.wait(level.limits.sightLag);
  const Vec2 aim = level.game.level().toLevel(CENTRE);
  ASSERT_TRUE(hands.canTap(aim));
  const float scale = level.game.level().levelBox->toScreen().xAxis.x;

  std::vector<int> ticks;
  float farthest = 0;
  for (int tap = 0; tap < 8; ++tap) {
    hands.tap(aim);
    ticks.push_back(level.eyes->now());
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

}  // namespace
}  // namespace pellmire
