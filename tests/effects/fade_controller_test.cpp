/*
 * Steps a full-screen curtain through its fades and checks alpha, flags and the image on exact
 * frames. A request sets a direction flag and a speed, each frame moves alfa by one step, and the
 * flag is cleared once the end is reached. The immediate requests skip the frames and set the end
 * state directly. The image follows alfa but ends on the exact limit, and it is disabled when the
 * curtain is fully clear.
 */
#include "data/records/fade_animation.h"
#include "effects/fade_controller.h"
#include "effects_fixture.h"

namespace velmora::testing {
namespace {

using platform::Color;

class FadeControllerTest : public EffectsTest {
 protected:
  // A curtain whose picture starts at that alpha, enabled when it is above 0.
  FadeController& Curtain(float alpha) {
    // The colour channels are uneven and not white, so a fade that overwrote them would be
    // noticed.
    curtainNode_ = Picture("fadeDialog1", nullptr, {0.1f, 0.2f, 0.3f, alpha});
    ImageOf(curtainNode_).SetEnabled(alpha > 0.0f);
    return *curtainNode_->AddComponent<FadeController>();
  }
  // A fade is in progress while one of the three direction flags is set.
  bool Running(const FadeController& c) const { return c.isFadeIn || c.isFadeOut || c.isFadeOutIn; }
  platform::UiImage& image() const { return ImageOf(curtainNode_); }

  platform::Node* curtainNode_ = nullptr;
};

struct FrameCountCase {
  FadeAnimation request;
  float startAlpha;
  int frames;  // the frame on which the fade is complete
  float endAlpha;
  bool endEnabled;
};

class FadeFrameCounts : public FadeControllerTest, public ::testing::WithParamInterface<FrameCountCase> {};

// Stops one frame before the expected end and then takes the last step, so a fade that is a frame
// short or long fails.
TEST_P(FadeFrameCounts, CompleteOnTheirFrame) {
  const FrameCountCase& c = GetParam();
  FadeController& curtain = Curtain(c.startAlpha);
  curtain.Request(static_cast<int>(c.request));
  Frames(c.frames - 1);
  EXPECT_TRUE(Running(curtain)) << "one frame early";
  EXPECT_TRUE(image().enabled()) << "the curtain shows while it fades";
  Frames(1);
  EXPECT_FALSE(Running(curtain));
  // alfa itself may overshoot by a step, about 0.01 in the slow fades, while the image's alpha
  // must match the limit exactly.
  EXPECT_NEAR(curtain.alfa, c.endAlpha, 0.011f);
  EXPECT_EQ(image().color.a, c.endAlpha);
  EXPECT_EQ(image().enabled(), c.endEnabled);
  EXPECT_EQ(image().color.r, 0.1f) << "the curtain keeps its colour";
  EXPECT_EQ(image().color.b, 0.3f);
}

// A normal step is 0.05, so one way takes 20 frames and out-and-in takes 40. The slow fades need a
// 101st frame because a hundred rounded steps stop just short of the limit.
INSTANTIATE_TEST_SUITE_P(
    Requests, FadeFrameCounts,
    ::testing::Values(FrameCountCase{FadeAnimation::FADE_IN, 1.0f, 20, 0.0f, false},
                      FrameCountCase{FadeAnimation::FADE_OUT, 0.0f, 20, 1.0f, true},
                      FrameCountCase{FadeAnimation::FADE_OUT_IN, 0.0f, 40, 0.0f, false},
                      FrameCountCase{FadeAnimation::FADE_IN_SL, 1.0f, 101, 0.0f, false},
                      FrameCountCase{FadeAnimation::FADE_OUT_SL, 0.0f, 101, 1.0f, true}));

// The change of direction happens on the frame that reaches full alpha, and the way back starts on
// the next one, from 1 to 0.95.
TEST_F(FadeControllerTest, FadeOutInTurnsIntoAFadeInOnceOpaque) {
  FadeController& curtain = Curtain(0.0f);
  curtain.StartFadeOutIn();
  Frames(20);
  EXPECT_GE(curtain.alfa, 1.0f);
  EXPECT_TRUE(curtain.isFadeIn);
  EXPECT_FALSE(curtain.isFadeOutIn);
  Frames(1);
  EXPECT_NEAR(curtain.alfa, 0.95f, 1e-5f);
}

TEST_F(FadeControllerTest, ImmediateRequestsJumpAndEndARunningFade) {
  FadeController& curtain = Curtain(0.0f);
  curtain.StartFadeOut();
  // Five steps bring alfa to about 0.25, so the jump starts in the middle of a fade.
  Frames(5);
  curtain.Request(static_cast<int>(FadeAnimation::FADE_IN_IM));
  EXPECT_FALSE(Running(curtain));
  EXPECT_EQ(curtain.alfa, 0.0f);
  EXPECT_FALSE(image().enabled());
  curtain.Request(static_cast<int>(FadeAnimation::FADE_OUT_IM));
  EXPECT_EQ(curtain.alfa, 1.0f);
  EXPECT_EQ(image().color.a, 1.0f);
  EXPECT_TRUE(image().enabled());
  // Further frames must not move alfa, as no direction flag is left set.
  Frames(3);
  EXPECT_EQ(curtain.alfa, 1.0f);
}

// The slow request is dropped along with its speed, because a fade-out is already running. Ten
// frames before and ten after the repeats still add up to the normal 20.
TEST_F(FadeControllerTest, ARepeatedRequestChangesNothingEvenAtAnotherSpeed) {
  FadeController& curtain = Curtain(0.0f);
  curtain.StartFadeOut();
  Frames(10);
  curtain.StartFadeOut();
  curtain.StartFadeOutSlowly();
  EXPECT_EQ(curtain.fadeSpeed, FadeController::kNormalSpeed);
  Frames(10);
  EXPECT_FALSE(Running(curtain)) << "still done on frame 20";
  EXPECT_GE(curtain.alfa, 1.0f);
}

TEST_F(FadeControllerTest, AFadeInDuringAFadeOutTurnsBackFromTheCurrentAlpha) {
  FadeController& curtain = Curtain(0.0f);
  curtain.StartFadeOut();
  Frames(10);
  const float reached = curtain.alfa;
  curtain.Request(static_cast<int>(FadeAnimation::FADE_IN));
  // The opposite direction takes over with the request itself, before a frame runs.
  EXPECT_FALSE(curtain.isFadeOut);
  Frames(1);
  EXPECT_NEAR(curtain.alfa, reached - 0.05f, 1e-6f);
  // Ten steps up in floats end a hair above 0.5, so the way down takes eleven.
  Frames(9);
  EXPECT_TRUE(Running(curtain));
  Frames(1);
  EXPECT_FALSE(Running(curtain));
  EXPECT_FALSE(image().enabled());
}

// Alpha starts halfway, where a fade in either direction would be visible within the three frames.
TEST_F(FadeControllerTest, RequestsOutsideTheTableDoNothing) {
  FadeController& curtain = Curtain(0.5f);
  for (int request : {-1, 7, 100}) curtain.Request(request);
  Frames(3);
  EXPECT_FALSE(Running(curtain));
  EXPECT_EQ(curtain.alfa, 0.5f);
}

TEST_F(FadeControllerTest, ACurtainWithoutAPictureCountsOnAndSaysSo) {
  FadeController* curtain = engine_.CreateNode("Bare")->AddComponent<FadeController>();
  // The message is there before a fade is requested.
  EXPECT_TRUE(log_.Contains("FadeController on Bare"));
  // Starting from clear makes the fade take its full 20 frames, so the flags are seen to end
  // without an image to draw on.
  curtain->alfa = 0.0f;
  curtain->StartFadeOut();
  Frames(20);
  EXPECT_FALSE(Running(*curtain));
}

}  // namespace
}  // namespace velmora::testing
