/*
 * Feeds a Pacer invented clock times and adds up the ticks it reports as due, without real
 * waiting.
 */
#include "engine/desktop/pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, KeepsThirtyTicksASecondAndDropsMostOfAStall) {
  Pacer::Clock::time_point now;
  Pacer pacer(now);
  int ticks = 0;
  // A round lasts 7 + 80 + 13 = 100 ms, so a hundred rounds make ten seconds, or 300 ticks.
  for (int round = 0; round < 100; ++round) {
    for (const auto frame : {7ms, 80ms, 13ms}) ticks += pacer.takeDueTicks(now += frame);
  }
  EXPECT_EQ(ticks, 300);
  EXPECT_EQ(pacer.takeDueTicks(now += 5s), Pacer::mostTicksAtOnce);
  EXPECT_EQ(pacer.takeDueTicks(now += 34ms), 1);
}

}  // namespace
}  // namespace engine
