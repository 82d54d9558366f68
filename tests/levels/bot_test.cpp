#include "tools/bot/bot.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pellmire
