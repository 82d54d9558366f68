/*
 * Opens the help screen with three monsters and one weapon met, then checks that locked cells and
 * readable ones match the save on both tabs.
 */
#include "tests/game_at.h"

namespace pellmire {
namespace {

TEST(Help, ShowsOnlyWhatHasBeenMet) {
  using enum Setting;
  const PreparedSave save{
      {MONSTER_ZOMBIE, 2}, {MONSTER_PUMPKIN, 1}, {MONSTER_RIP, 1}, {WEAPON_PLATFORM, 1}};
  GameAt game("help", save);
  const auto read = [&](const char* cell) {
    game.tapOn(cell);
    EXPECT_EQ(game.countShown("MONSTER"), 1);
    return game.textOf("textNameMONSTER");
  };
  // Three of the 18 monsters are met, which leaves 15 locks.
  EXPECT_EQ(game.countShown("lock"), 15);
  EXPECT_EQ(game.textOf("textNameMONSTER"), "");
  EXPECT_EQ(read("cell10"), "Zombie");
  EXPECT_EQ(read("cell17"), "Pumpkin");
  EXPECT_EQ(read("cell18"), "Grave");
  EXPECT_EQ(game.textOf("textMONSTER"), game.app().translate(Txt::txtMonsterDescription, 18));
  EXPECT_THAT(game.output().sounds, testing::IsEmpty());

  game.tapOn("btnHelpWeapons");
  EXPECT_EQ(game.countShown("lock"), 5);
  EXPECT_EQ(game.find("btnHelpMonsters").alpha, 0.5f);
  // Changing the tab leaves the last name standing until a cell is tapped.
  EXPECT_EQ(game.textOf("textNameMONSTER"), "Grave");
  EXPECT_EQ(read("cell6"), "Bridge");
  EXPECT_EQ(read("cell1"), "Not available yet");
  EXPECT_EQ(game.textOf("textMONSTER"), "");
}

}  // namespace
}  // namespace pellmire
