/*
 * Advances a schedule and then a view, tick by tick, and checks when timers fire and how tweens
 * move their objects. Thirty ticks make 1000 milliseconds.
 */
#include "engine/schedule.h"

#include <gtest/gtest.h>

#include "engine/group.h"

namespace engine {
namespace {

class Scheduling : public testing::Test {
 protected:
  void wait(int ticks) {
    for (; ticks > 0; --ticks) {
      schedule.advance();
      view.advance();
    }
  }

  Group view;
  Schedule schedule;
  int calls = 0;
  const std::function<void()> count = [this] { ++calls; };
};

TEST_F(Scheduling, ATimerFiresOnceWhenItsUnpausedTimeIsUp) {
  const Timer timer = schedule.after(1000, count);
  schedule.after(100, count).cancel();
  wait(10);
  timer.pause();
  wait(100);
  timer.resume();
  // 10 + 19 ticks have counted, one short of 30; the 100 paused ones do not.
  wait(19);
  EXPECT_EQ(calls, 0);
  wait(1);
  EXPECT_EQ(calls, 1);
  timer.resume();
  wait(100);
  EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, ATweenMovesEvenlyAndItsCompletionMayStartTheNext) {
  Node& object = view.add<Node>();
  const auto goBack = [&] { schedule.tween(object, {.time = 100, .x = 0}); };
  schedule.tween(object, {.time = 200, .x = 60, .scale = 3, .onComplete = goBack});
  // Three of six ticks: x is halfway from 0 to 60 and the scale halfway from 1 to 3.
  wait(3);
  EXPECT_EQ(object.x, 30);
  EXPECT_EQ(object.yScale, 2);
  wait(3);
  EXPECT_EQ(object.x, 60);
  wait(3);
  EXPECT_EQ(object.x, 0);
}

TEST_F(Scheduling, TweensEndSilentlyWithTheirObjectsEvenInTheMiddleOfATick) {
  Group& window = view.addGroup();
  Node& label = window.add<Node>();
  // Fades out in three ticks and removes the window with its label, whose first tween is due in
  // that same tick.
  schedule.tween(window, {.time = 100, .alpha = 0, .onComplete = [&] { window.removeSelf(); }});
  schedule.tween(label, {.time = 100, .x = 10, .onComplete = count});
  schedule.tween(label, {.time = 500, .y = 10, .onComplete = count});
  wait(30);
  EXPECT_TRUE(view.empty());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
