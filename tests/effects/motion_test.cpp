/*
 * Runs EventRotater, EventSlider and ObjectShaker frame by frame and checks where the node stands
 * at chosen moments. A frame is 1/60 s, so a duration turns into a frame count. Calls made during
 * a motion show how the two components differ: the rotater drops them, the slider runs them
 * alongside the first.
 */
#include <cmath>
#include <functional>
#include <string>

#include "effects/event_motion.h"
#include "effects/object_shaker.h"
#include "effects_fixture.h"

namespace velmora::testing {
namespace {

using platform::Node;
using platform::Vec3;

using MotionTest = EffectsTest;

TEST_F(MotionTest, RotateWithRecoverTurnsAndSwingsBackThenIsFreeAgain) {
  Node* lever = engine_.CreateNode("Lever");
  auto* rotater = lever->AddComponent<EventRotater>();
  rotater->Rotate(true, 30.0f, 0.5f, 1.0f);
  Frames(30);
  EXPECT_EQ(lever->localRotation, 30.0f);
  // Dropped, because the first turn is still recovering. 0.5 s out is 30 frames and 1 s back is
  // 60, so the lever is busy up to frame 89 and free on frame 90.
  rotater->Rotate(true, 90.0f, 0.1f, 0.1f);
  Frames(59);
  EXPECT_TRUE(rotater->busy());
  EXPECT_GT(lever->localRotation, 0.0f);
  Frames(1);
  EXPECT_EQ(lever->localRotation, 0.0f);
  EXPECT_FALSE(rotater->busy());
  rotater->Rotate(false, -20.0f, 0.2f, 0.0f);
  Frames(12);
  EXPECT_EQ(lever->localRotation, -20.0f);
}

TEST_F(MotionTest, RotateWithoutRecoverStaysBusyForGood) {
  Node* lever = engine_.CreateNode("Lever");
  auto* rotater = lever->AddComponent<EventRotater>();
  rotater->Rotate(false, 45.0f, 0.5f, 0.0f);
  Frames(60);
  // Comes 30 frames after the turn has ended and is still refused: without a recovery nothing
  // clears busy.
  rotater->Rotate(true, 10.0f, 0.5f, 0.5f);
  Frames(120);
  EXPECT_EQ(lever->localRotation, 45.0f);
  EXPECT_TRUE(rotater->busy());
}

TEST_F(MotionTest, SlideMovesAtConstantSpeedAndEveryCallStartsAtOnce) {
  Node* panel = engine_.CreateNode("Panel");
  auto* slider = panel->AddComponent<EventSlider>();
  slider->Slide("x", 3.0f);
  Frames(18);
  EXPECT_NEAR(panel->worldPosition().x, 1.5f, 1e-4f) << "linear: half way at half time";
  // Both slides take 36 frames although their lengths differ. They overlap here, so x ends on
  // frame 36 and y on frame 54.
  slider->Slide("y", -1.0f);
  Frames(18);
  EXPECT_EQ(panel->worldPosition().x, 3.0f);
  EXPECT_NEAR(panel->worldPosition().y, -0.5f, 1e-4f);
  Frames(18);
  EXPECT_EQ(panel->worldPosition().y, -1.0f);
}

struct ShakeCase {
  const char* name;
  std::function<void(Node&)> shake;
  float x;
  float y;
};

class Shakes : public MotionTest, public ::testing::WithParamInterface<ShakeCase> {};

// Within its amplitudes for 0.3 s, then exactly back in place.
TEST_P(Shakes, StayWithinTheirAmplitudesAndEndInPlace) {
  Node* box = engine_.CreateNode("Box");
  const Vec3 home{1.0f, -2.0f, 0.0f};
  box->localPosition = home;
  GetParam().shake(*box);
  float widestX = 0.0f;
  float widestY = 0.0f;
  // 0.3 s is 18 frames: 17 are sampled for the widest swing, and the 18th must restore the exact
  // position.
  for (int i = 0; i < 17; ++i) {
    Frames(1);
    widestX = std::max(widestX, std::fabs(box->localPosition.x - home.x));
    widestY = std::max(widestY, std::fabs(box->localPosition.y - home.y));
  }
  EXPECT_GT(widestX, 0.0f);
  // The slack absorbs the float rounding of adding an offset to home and subtracting home again.
  EXPECT_LE(widestX, GetParam().x + 1e-5f);
  EXPECT_LE(widestY, GetParam().y + 1e-5f);
  if (GetParam().y > 0.0f) {
    EXPECT_GT(widestY, 0.0f);
  }
  Frames(1);
  EXPECT_EQ(box->localPosition, home);
}

INSTANTIATE_TEST_SUITE_P(ObjectShaker, Shakes,
                         ::testing::Values(ShakeCase{"Normal", [](Node& n) { ObjectShaker::ShakeNormal(n); }, 0.3f, 0.1f},
                                           ShakeCase{"Light", [](Node& n) { ObjectShaker::ShakeLight(n); }, 0.2f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
