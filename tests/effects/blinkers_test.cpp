/*
 * Drives the two blinking components frame by frame and watches whether their image is enabled. A
 * start toggles the image at once, and a sequence on the runner then does the later toggles as
 * frames advance. The arrow goes on until it is stopped, while the flash has a limited time that
 * Initialize renews.
 */
#include "effects/blinkers.h"
#include "effects_fixture.h"
#include "platform/time/sequence_runner.h"

namespace velmora::testing {
namespace {

using platform::Node;

class BlinkersTest : public EffectsTest {
 protected:
  bool Shown(const Node* node) const { return ImageOf(node).enabled(); }
  // How often the picture changed over `frames` frames.
  int TogglesOver(const Node* node, int frames) {
    // The state is compared across one frame at a time, so two toggles within a single frame would
    // cancel out and count as none.
    int toggles = 0;
    for (int i = 0; i < frames; ++i) {
      const bool before = Shown(node);
      Frames(1);
      if (Shown(node) != before) ++toggles;
    }
    return toggles;
  }
};

// 0.6 s at 60 frames a second.
constexpr int kArrowFrames = 36;

// The first toggle comes with the start and the next on frame 36, not 35. The 180 frames after
// that hold five more.
TEST_F(BlinkersTest, ArrowBlinksEveryIntervalFromTheStart) {
  Node* arrow = Picture("arrowLeft");
  auto* blinker = arrow->AddComponent<ArrowBlinker>();
  blinker->startBlick();
  EXPECT_FALSE(Shown(arrow)) << "the first toggle is at once";
  Frames(kArrowFrames - 1);
  EXPECT_FALSE(Shown(arrow));
  Frames(1);
  EXPECT_TRUE(Shown(arrow));
  EXPECT_EQ(TogglesOver(arrow, kArrowFrames * 5), 5);
}

// A restart toggles from whatever state the image was left in: hidden after the stop, shown by the
// next start, hidden by the one after. The last checks find one toggle in 36 frames, so the
// earlier sequence must have ended.
TEST_F(BlinkersTest, ArrowStoppedAndStartedWithinAnIntervalTogglesAtOnceAndKeepsOneRhythm) {
  Node* arrow = Picture("arrowRight");
  auto* blinker = arrow->AddComponent<ArrowBlinker>();
  blinker->startBlick();
  Frames(10);
  blinker->stopBlick();
  EXPECT_FALSE(Shown(arrow)) << "stopping leaves the last state";
  Frames(kArrowFrames * 2);
  EXPECT_FALSE(Shown(arrow));
  blinker->stopBlick();
  blinker->startBlick();
  EXPECT_TRUE(Shown(arrow));
  blinker->startBlick();
  EXPECT_FALSE(Shown(arrow)) << "a second start restarts";
  EXPECT_EQ(TogglesOver(arrow, kArrowFrames - 1), 0) << "never two blinks at once";
  EXPECT_EQ(TogglesOver(arrow, 1), 1);
}

TEST_F(BlinkersTest, ArrowWithoutAPictureSaysSoAndDoesNotStart) {
  auto* blinker = engine_.CreateNode("Plain")->AddComponent<ArrowBlinker>();
  blinker->startBlick();
  EXPECT_TRUE(log_.Contains("ArrowBlinker on Plain"));
  EXPECT_EQ(engine_.Service<platform::SequenceRunner>().runningCount(), 0);
}

// Ten toggles in 60 frames is one every six frames. With the 250 frames after that, 310 have run,
// about 5.2 s, so the flash is over before the quiet stretch is measured.
TEST_F(BlinkersTest, FlashTogglesEveryTenthOfASecondForAboutFiveSeconds) {
  Node* lamp = Picture("Lamp");
  auto* blinker = engine_.CreateNode("Flash")->AddComponent<Blinker>();
  blinker->Initialize(&ImageOf(lamp));
  blinker->StartFlash();
  EXPECT_FALSE(Shown(lamp));
  EXPECT_EQ(TogglesOver(lamp, 60), 10);
  TogglesOver(lamp, 250);
  EXPECT_EQ(TogglesOver(lamp, 120), 0) << "over after 5 s";
  EXPECT_FALSE(engine_.Service<platform::SequenceRunner>().IsRunning(*blinker, "Blink"));
  // Starting again does not renew the time; that takes Initialize.
  blinker->StartFlash();
  EXPECT_EQ(TogglesOver(lamp, 60), 0) << "a flash after its time shows nothing";
}

TEST_F(BlinkersTest, InitializeGivesAFreshFiveSeconds) {
  Node* lamp = Picture("Lamp");
  auto* blinker = engine_.CreateNode("Flash")->AddComponent<Blinker>();
  // These 400 frames, about 6.7 s, outlast a whole flash, so time spent before Initialize must not
  // be charged to it.
  Frames(400);
  blinker->Initialize(&ImageOf(lamp));
  EXPECT_EQ(blinker->elapsedTime, 0.5f);
  blinker->StartFlash();
  EXPECT_EQ(TogglesOver(lamp, 60), 10);
}

// No sequence may be left running, since it would have no image to toggle.
TEST_F(BlinkersTest, FlashWithoutAnImageDoesNothing) {
  auto* blinker = engine_.CreateNode("Flash")->AddComponent<Blinker>();
  blinker->StartFlash();
  EXPECT_EQ(engine_.Service<platform::SequenceRunner>().runningCount(), 0);
}

}  // namespace
}  // namespace velmora::testing
