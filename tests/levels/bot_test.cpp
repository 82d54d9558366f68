#include "tools/bot/bot.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/objects/furniture.h"
#include "tools/bot/display.h"

namespace pellmire {
namespace {

class DefenceLevel : public testing::TestWithParam<std::string> {};

TEST_P(DefenceLevel, IsWonByAPersonsHandsAndEyes) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    Driver game(gameFor({.seed = seed}));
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
  Driver game(gameFor({.seed = 4}));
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
    const Limits slow{.sightLag = 15, .tapScatter = 25, .tapsPerSecond = 2, .seed = seed};
    Driver game(gameFor(slow));
    game.open(level);
    const Level* played = &game.level();
    const Cup cup = playLevel(game, slow);
    EXPECT_EQ(game.scene(), level) << level << " seed " << seed;
    EXPECT_EQ(&game.level(), played) << level << " seed " << seed << ": the level was left";
    EXPECT_EQ(static_cast<Cup>(game.level().Kubok->frame()), cup);
  }
}

// On 2_16 a blast threw a mushroom back off the first step, onto the ground by the hatch, where it
// walks into the step for ever. The bot had long forgotten it: with none to come it waited at the
// camp for fifteen minutes, the hatch being more than one drag away; and found, it stood above the
// chosen bubble's button, where no pan moves it at the farthest zoom.
TEST(Bot, FindsAndKillsTheLastMonsterWhereverItStands) {
  const Limits slow{.sightLag = 15, .tapScatter = 25, .tapsPerSecond = 2, .seed = 700010};
  Driver game(gameFor(slow));
  game.open("level_2_16");
  EXPECT_TRUE(isWon(playLevel(game, slow)));
}

/// What the bot took in from a sight, in a line.
std::string digest(const Sight& sight, const Memory& memory) {
  std::string line =
      fmt::format("{} running {} ended {} money {} weapon {} view {} {} {} {}:", sight.tick,
                  sight.running, sight.ended, sight.money, static_cast<int>(sight.weapon),
                  sight.view.left, sight.view.top, sight.view.width, sight.view.height);
  for (const Sighting& monster : sight.monsters)
    line += fmt::format(" m{} {} {} {} {} {} {}", monster.who, monster.tick, monster.position.x,
                        monster.position.y, monster.facing, monster.speed, monster.health);
  for (const WeaponSlot& slot : sight.slots)
    line += fmt::format(" w{} {}", static_cast<int>(slot.weapon), slot.affordable);
  line += fmt::format(" buttons {} bridges {} weapons {} resume {}", sight.buttons.size(),
                      sight.bridges.size(), sight.weapons.size(), sight.resume.has_value());
  line +=
      fmt::format(" | bounds {} {} hatch {} camp {} terrain {} spots {}", memory.bounds.width,
                  memory.bounds.height, memory.hatch ? memory.hatch->x : -1,
                  memory.camp ? memory.camp->at.x : -1, memory.terrain.size(), memory.spots.size());
  return line;
}

// A player knows of a level only what the screen draws. Kept from every object that the tick did
// not draw (the arrows that steer the monsters, sensors, the hidden hatch, the panel while it is
// hidden, all that is off the screen), the bot plays the same game touch for touch: so it reads
// none of them. 1_1 hides its panel; 2_18 steers by signs, boxers, gravity changers, speed-ups and
// jump arrows; 2_7 has a bridge.
TEST(Bot, PlaysOnWhatIsDrawnAlone) {
  for (const char* level : {"level_1_1", "level_2_18", "level_2_7"}) {
    std::vector<std::string> touches[2], taken[2];
    for (const auto shows : {Display::Shows::all, Display::Shows::drawnOnly}) {
      Driver game;
      game.open(level);
      Display display(game, shows);
      const auto takeIn = [&](const Sight& sight, const Memory& memory) {
        taken[static_cast<int>(shows)].push_back(digest(sight, memory));
      };
      EXPECT_TRUE(isWon(playLevel(display, Limits::person(), takeIn))) << level;
      touches[static_cast<int>(shows)] = display.touches();
    }
    ASSERT_GT(touches[0].size(), 20u) << level;
    EXPECT_EQ(touches[0], touches[1]) << level;
    ASSERT_EQ(taken[0].size(), taken[1].size()) << level;
    for (std::size_t i = 0; i < taken[0].size(); ++i)
      ASSERT_EQ(taken[0][i], taken[1][i]) << level << ", sight " << i;
  }
}

// Each seed is a game of its own: the seed sets the game's dice (launches from the hatch, summoned
// monsters), not only the hands, which a quick player's exact taps leave out.
TEST(Bot, PlaysAnotherGameOnAnotherSeed) {
  std::vector<std::string> touches[2];
  for (const std::uint32_t seed : {3u, 17u}) {
    Limits quick = Limits::none();
    quick.seed = seed;
    Driver game(gameFor(quick));
    game.open("level_2_10");
    Display display(game);
    EXPECT_EQ(playLevel(display, quick), Cup::gold);
    touches[seed == 17] = display.touches();
  }
  EXPECT_NE(touches[0], touches[1]);
}

}  // namespace
}  // namespace pellmire
