/*
 * Drives the camera with fingers and the wheel and reads the result from the position and scale of
 * the level's box. The tests cover the line between a tap and a pan, the limits of pan and zoom,
 * and the backdrop's place. Several also check that a camera gesture places no weapon, which would
 * show up as a "wm" object.
 */
#include "tests/arena.h"

namespace pellmire {
namespace {

// Both fingers mirror each other about CENTRE, so their midpoint stays put; from and to are half
// the distance between them. The last step lands exactly on to, where the fingers are then lifted.
void pinch(Driver& game, float from, float to) {
  game.down(1, CENTRE - Vec2{from, 0});
  game.down(2, CENTRE + Vec2{from, 0});
  for (int step = 1; step <= 40; ++step) {
    const float spread = std::lerp(from, to, static_cast<float>(step) / 40);
    game.move(1, CENTRE - Vec2{spread, 0});
    game.move(2, CENTRE + Vec2{spread, 0});
  }
  game.up(1, CENTRE - Vec2{to, 0});
  game.up(2, CENTRE + Vec2{to, 0});
  game.wait();
}

TEST(Camera, AShortSlipIsATapAndALongerOnePansUpToTheEdge) {
  Arena game;
  const Node& box = *game.level().levelBox;
  game.drag(CENTRE, {-31, 0});
  EXPECT_EQ(box.x, -31);
  EXPECT_FALSE(game.has("wm"));
  game.drag(CENTRE, {-25, 0});
  EXPECT_EQ(box.x, -31);
  EXPECT_TRUE(game.has("wm"));

  // Three drags ask for 2400 pixels, more than the level can travel, so the box has to stop where
  // its right edge meets the screen's.
  for (int drag = 0; drag < 3; ++drag) game.drag({900, 300}, {-800, 0});
  game.wait();
  EXPECT_EQ(box.x, WIDTH - 2400);
  EXPECT_EQ(game.level().groupMounts->x, 240);
}

TEST(Camera, PinchAndWheelZoomBetweenTheLimitsAndNeverShoot) {
  Arena game;
  const Node& box = *game.level().levelBox;
  pinch(game, 100, 300);
  EXPECT_EQ(box.xScale, 1.5f);
  // A quarter of the spread would take 1.5 down to 0.375, so it is the lower limit near 0.65 that
  // shows.
  pinch(game, 400, 100);
  EXPECT_THAT(box.xScale, testing::AllOf(testing::Gt(0.64f), testing::Lt(0.66f)));

  const Vec2 pointer{300, 200};
  // Taken before zooming: this point of the level must stay under the pointer, even when the zoom
  // is cut off at its limit.
  const Vec2 under = game.level().toLevel(pointer);
  game.wheel(pointer, 3);
  EXPECT_GT(box.xScale, 0.8f);
  EXPECT_LT(distance(game.level().toLevel(pointer), under), 0.1f);
  game.wheel(pointer, 20);
  EXPECT_NEAR(box.xScale, 1.5f, 0.001f);
  EXPECT_LT(distance(game.level().toLevel(pointer), under), 0.1f);
  EXPECT_FALSE(game.has("wm"));
}

TEST(Camera, TheBackdropKeepsItsPlaceWhereTheLevelOnlyJustCoversTheScreen) {
  Arena game;
  const Node& box = *game.level().levelBox;
  const Node& mounts = *game.level().groupMounts;
  game.drag(CENTRE, {0, -400});
  game.wait();
  float last = mounts.y;
  // Zooms out in small notches until the 1000-high level covers the screen with at most 10 pixels
  // over. last holds the backdrop's place before the latest notch, so the comparison below catches
  // a jump in that notch. The cap of 200 ends the loop if the zoom stops earlier.
  for (int notch = 0; notch < 200 && 1000 * box.yScale > HEIGHT + 10; ++notch) {
    last = mounts.y;
    game.wheel(CENTRE, -0.05f);
    game.wait();
  }
  // Shows that the backdrop had moved at all; otherwise the equality below would prove nothing.
  EXPECT_GT(last, 20);
  EXPECT_EQ(mounts.y, last);
  EXPECT_EQ(game.level().groupClouds->y, last);
}

TEST(Camera, ALevelNarrowerThanTheScreenCanStillBePannedAndEnlarged) {
  Arena game({.screen = {4000, 1000}});
  const Node& box = *game.level().levelBox;
  const float before = box.y;
  game.drag(CENTRE, {0, 50});
  EXPECT_FLOAT_EQ(box.y, before + 50);
  game.wheel(CENTRE, -1);
  EXPECT_EQ(box.xScale, 1);
  game.wheel(CENTRE, 0.5f);
  EXPECT_GT(box.xScale, 1);
}

TEST(Camera, TwoFingersOnOnePointLeaveTheZoomAlone) {
  Arena game;
  game.down(1, CENTRE);
  // The fingers start with no distance between them, so a zoom taken as new distance over old
  // would divide by zero.
  game.down(2, CENTRE);
  game.move(2, CENTRE + Vec2{100, 0});
  EXPECT_EQ(game.level().levelBox->xScale, 1);
}

TEST(Camera, AFingerLiftedOnAButtonHasLeftTheLevel) {
  Arena game;
  game.down(1, CENTRE);
  game.up(1, game.centreOf("btnWeapon3"));
  EXPECT_TRUE(game.level().touches.empty());
  EXPECT_EQ(game.record.object, Weapon::wm);
}

}  // namespace
}  // namespace pellmire
