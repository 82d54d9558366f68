#include "tools/bot/bot.h"

#include <gtest/gtest.h>

namespace pellmire {
namespace {

class DefenceLevel : public testing::TestWithParam<std::string> {};

TEST_P(DefenceLevel, IsWonWithGoldByAQuickPlayer) {
  Driver game;
  game.open(GetParam());
  EXPECT_EQ(playLevel(game), Cup::gold);
}

INSTANTIATE_TEST_SUITE_P(Bot, DefenceLevel, testing::ValuesIn(scenesInEdition(Mode::defense)),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace pellmire
