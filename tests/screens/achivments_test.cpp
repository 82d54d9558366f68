/*
 * Builds saves with chosen setting values, opens the achievements screen on them and reads back
 * which icons are lit, which descriptions carry a value and where the list comes to rest. The row
 * tests go through one helper that turns a save into a list of row numbers, while the scrolling
 * tests drive a single screen with touches, so there each gesture starts from the position the
 * previous one left.
 */
#include "tests/game_at.h"

namespace pellmire {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;

/// The rows that are lit, for mirrors of these values and 0 in all others.
std::vector<int> earnedWith(const std::vector<std::pair<Setting, int>>& rows) {
  const PreparedSave save;
  for (const auto& [row, value] : rows) save.set(row, value);
  std::vector<int> frames = GameAt("achivments", save).framesOf("ICO");
  // An unlit row shows frame 23 and a lit one the frame of its own number, so what is left is the
  // list of lit rows.
  std::erase(frames, 23);
  return frames;
}

TEST(Achivments, CountersEarnTheirRowsExactlyAtTheirThresholds) {
  using enum Setting;
  // The order matters: the entry at index n - 1 must be the setting behind row n.
  const std::vector<std::pair<Setting, int>> least{
      {FIRST, 1},          {WM, 12000},         {BUBBLE, 200},        {SNOWMAN, 600},
      {PRESENT, 300},      {ANVIL, 150},        {KILL_MUSHROOM, 700}, {KILL_TURTLE, 700},
      {KILL_BIGFOOT, 300}, {KILL_MUMMY, 400},   {KILL_ZEBRA, 300},    {KILL_SKELET, 151},
      {KILL_ZOMBIE, 101},  {KILL_PUMPKIN, 101}, {KILL_DRAGON, 31},    {KILL_DEMON, 21}};
  // Every other row falls one short, so that two rows mixed up would show.
  for (const int parity : {0, 1}) {
    auto rows = least;
    std::vector<int> expected;
    for (int number = 1; number <= 16; ++number) {
      if (number % 2 == parity) {
        expected.push_back(number);
      } else {
        // With parity 0, WM keeps 12000 and row 2 is expected, while BUBBLE drops to 199 and row 3
        // must stay dark. Parity 1 swaps the roles, so both sides of each threshold get tested.
        --rows[number - 1].second;
      }
    }
    EXPECT_THAT(earnedWith(rows), ElementsAreArray(expected));
  }
}

TEST(Achivments, TheLastRowsNeedEveryWorld) {
  using enum Setting;
  EXPECT_THAT(earnedWith({{WORLD1, 2}, {WORLD2, 2}, {WORLD4, 2}}), ElementsAre(17, 18, 20));
  // Row 20 is lit with WORLD4 at 1 as well as at 2, but row 22 needs the 2.
  EXPECT_THAT(earnedWith({{WORLD1, 2}, {WORLD2, 2}, {WORLD3, 2}, {WORLD4, 1}}),
              ElementsAre(17, 18, 19, 20, 21));
  EXPECT_THAT(earnedWith({{WORLD1, 2}, {WORLD2, 2}, {WORLD3, 2}, {WORLD4, 2}}),
              ElementsAre(17, 18, 19, 20, 21, 22));
}

TEST(Achivments, OnlyCounterRowsShowTheirValue) {
  const PreparedSave save{{Setting::WM, 12345}};
  GameAt game("achivments", save);
  const std::vector<Node*> rows = game.findAll("textDescription");
  EXPECT_THAT(rows.at(1)->as<Text>().text(), EndsWith(" ( 12345 ) "));
  for (int number = 1; number <= 22; ++number) {
    EXPECT_EQ(rows.at(number - 1)->as<Text>().text().ends_with(" ) "), number >= 2 && number <= 16);
  }
}

TEST(Achivments, TheListFollowsDragsAndFlicksWithinItsBounds) {
  GameAt game("achivments");
  const auto restingY = [&] {
    game.wait(9);
    return game.find("AcivmentsGroup").y;
  };
  const struct {
    float travel;
    int ticks;
    float y;
  } drags[] = {{200, 10, 0}, {-300, 6, -300},    {-100, 5, -550},
               {0, 0, -550}, {-1200, 10, -2775}, {100, 10, -2675}};
  // The third drag shows a flick: from -300 it moves 100 and then runs on to -550, whereas 300 in
  // 6 ticks stops where it was let go. The first and fifth end at the bounds, 0 and -2775.
  for (const auto& [travel, ticks, y] : drags) {
    game.drag(CENTRE, {0, travel}, ticks);
    EXPECT_EQ(restingY(), y) << travel;
  }
  game.down(1, CENTRE);
  game.move(1, CENTRE - Vec2{0, 300});
  game.cancel(1);
  // From -2675 the finger pulls to -2975, and the cancelled touch must still leave the list at its
  // bound.
  EXPECT_EQ(restingY(), -2775);
}

TEST(Achivments, AReleaseWithoutAPressIsNoFlick) {
  GameAt game("achivments");
  // The press belongs to the button, so the list sees only the end of the gesture.
  game.drag(game.centreOf("btnBack"), {300, -300}, 0);
  EXPECT_TRUE(game.stays());
  EXPECT_EQ(game.find("AcivmentsGroup").y, 0);
}

}  // namespace
}  // namespace pellmire
