/*
 * Checks when the next frame is due and how long a step the game gets. The tests pass in the
 * times, in seconds, so nothing sleeps.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/frame_pacer.h"

namespace velmora::platform {
namespace {

TEST(FramePacer, AtTheDisplaysRateButNeverOver60) {
  // A rate of 0 or below counts as 60, and 144 is capped to it.
  const struct {
    int refreshRate;
    double period;
  } cases[] = {{0, 1.0 / 60}, {-1, 1.0 / 60}, {60, 1.0 / 60}, {144, 1.0 / 60}, {50, 1.0 / 50}, {30, 1.0 / 30}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FramePacer(0.0, c.refreshRate).period(), c.period) << c.refreshRate;
}

// At 50 Hz frames are due at 10.00, 10.02 and 10.04. Starting 1 ms late leaves 0.019 to the next
// point, so lateness does not add up.
TEST(FramePacer, FramesKeepToAGridAndStepByTheWallClock) {
  FramePacer pacer(10.0, 50);
  EXPECT_EQ(pacer.SecondsToWait(10.0), 0.0) << "the first frame at once";
  EXPECT_FLOAT_EQ(pacer.BeginFrame(10.0), 0.0f);
  EXPECT_NEAR(pacer.SecondsToWait(10.005), 0.015, 1e-9);
  // Woken a little late: the next frame is still due on the grid, and the step is what passed.
  EXPECT_FLOAT_EQ(pacer.BeginFrame(10.021), 0.021f);
  EXPECT_NEAR(pacer.SecondsToWait(10.021), 0.019, 1e-9);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(10.040), 0.019f);
}

TEST(FramePacer, AStallNeitherRushesFramesNorThrowsTimeFarAhead) {
  FramePacer pacer(0.0);
  pacer.BeginFrame(0.0);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(3.0), FramePacer::kLongestStep);
  EXPECT_NEAR(pacer.SecondsToWait(3.0), 1.0 / 60, 1e-9) << "a new grid from the stall, not 180 late frames";
}

TEST(FramePacer, AfterAPauseTheTimeAwayIsNoStep) {
  FramePacer pacer(0.0);
  pacer.BeginFrame(0.0);
  // The next step is counted from the restart, 0.004, not from the frame 30 seconds earlier.
  pacer.Restart(30.0);
  EXPECT_EQ(pacer.SecondsToWait(30.0), 0.0) << "the first frame back at once";
  EXPECT_FLOAT_EQ(pacer.BeginFrame(30.004), 0.004f);
  EXPECT_NEAR(pacer.SecondsToWait(30.004), 1.0 / 60 - 0.004, 1e-9);
}

TEST(FramePacer, AStillScreenTakesEveryOtherFrameAndLeavesItAtOnce) {
  FramePacer pacer(0.0, 50);
  pacer.BeginFrame(0.0);
  pacer.SetStill(true);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(0.02), 0.02f);
  // Due at 0.02 + 2 * 0.02 = 0.06; once no longer still, one period after 0.06, at 0.08.
  EXPECT_NEAR(pacer.SecondsToWait(0.02), 0.04, 1e-9) << "two periods on while still";
  EXPECT_FLOAT_EQ(pacer.BeginFrame(0.06), 0.04f) << "the game's time follows the wall clock";
  pacer.SetStill(false);
  EXPECT_NEAR(pacer.SecondsToWait(0.065), 0.015, 1e-9) << "back to one period after the last frame";
  EXPECT_FLOAT_EQ(pacer.BeginFrame(0.08), 0.02f);
  EXPECT_NEAR(pacer.SecondsToWait(0.08), 0.02, 1e-9);
}

}  // namespace
}  // namespace velmora::platform
