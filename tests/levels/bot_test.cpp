#include "tools/bot/bot.h"

#include <gtest/gtest.h>

#include "core/objects/furniture.h"

namespace pellmire {
namespace {

class DefenceLevel : public testing::TestWithParam<std::string> {};

TEST_P(DefenceLevel, IsWonByAPersonsHandsAndEyes) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    Driver game;
    game.open(GetParam());
    EXPECT_TRUE(isWon(playLevel(game, {.seed = seed}))) << "seed " << seed;
  }
}

TEST_P(DefenceLevel, IsWonWithGoldByAQuickPlayer) {
  Driver game;
  game.open(GetParam());
  EXPECT_EQ(playLevel(game, Limits::none()), Cup::gold);
}

INSTANTIATE_TEST_SUITE_P(Bot, DefenceLevel, testing::ValuesIn(scenesInEdition(Mode::defense)),
                         [](const auto& level) { return level.param; });

// 2_7's bridge holds the monsters on a long way round below the camp. A snowman's blast broke it,
// the monsters fell straight onto their way in, and with this seed the level was lost.
TEST(Bot, KeepsABridgeThatHoldsTheMonstersOnALongWay) {
  Driver game;
  game.open("level_2_7");
  EXPECT_TRUE(isWon(playLevel(game, {.seed = 4})));
  EXPECT_TRUE(game.find<Bridge>("bridge").built());
}

// Slow hands whose last taps came after the end, onto the end window's buttons: the level was
// restarted under the bot, which then read the removed one.
TEST(Bot, StopsTappingOnceTheLevelHasEnded) {
  const struct {
    const char* level;
    std::uint32_t seed;
  } cases[] = {{"level_1_14", 2024}, {"level_2_7", 715433}, {"level_2_7", 2024}};
  for (const auto& [level, seed] : cases) {
    Driver game;
    game.open(level);
    const Level* played = &game.level();
    const Cup cup =
        playLevel(game, {.sightLag = 15, .tapScatter = 25, .tapsPerSecond = 2, .seed = seed});
    EXPECT_EQ(game.scene(), level) << level << " seed " << seed;
    EXPECT_EQ(&game.level(), played) << level << " seed " << seed << ": the level was left";
    EXPECT_EQ(static_cast<Cup>(game.level().Kubok->frame()), cup);
  }
}

}  // namespace
}  // namespace pellmire
