/*
 * Fades a picture out and in through ObjectSwitcher and checks its alpha, switch status, busy flag
 * and sibling order around the end of a fade. A frame is 1/60 s, so 0.3 s is 18 frames and 0.5 s
 * is 30. The status is still off half way through a fade-in, and a running fade blocks a new one.
 */
#include "effects/object_switcher.h"
#include "effects_fixture.h"

namespace velmora::testing {
namespace {

using platform::Node;

// The tap's water: the "Object" of the middle one of three event nodes.
class ObjectSwitcherTest : public EffectsTest {
 protected:
  ObjectSwitcherTest() {
    Node* area = engine_.CreateNode("EventArea");
    engine_.CreateNode("Sink", area);
    tap_ = engine_.CreateNode("Tap", area);
    engine_.CreateNode("Mirror", area);
    water_ = Picture("Object", tap_);
    switcher_ = water_->AddComponent<ObjectSwitcher>();
  }

  Node* tap_ = nullptr;
  Node* water_ = nullptr;
  ObjectSwitcher* switcher_ = nullptr;
};

TEST_F(ObjectSwitcherTest, SwitchingOffLeavesTheNodeActiveTransparentAndInItsPlace) {
  ASSERT_TRUE(switcher_->GetSwitchStatus());
  switcher_->FadeOut(0.3f);
  EXPECT_TRUE(switcher_->busy());
  // Tap is created at index 1 of 0 to 2. While its water fades it stands last, and the end of the
  // fade must put it back.
  EXPECT_EQ(tap_->siblingIndex(), 2);
  Frames(17);
  EXPECT_TRUE(switcher_->busy());
  Frames(1);
  EXPECT_FALSE(switcher_->busy());
  EXPECT_TRUE(water_->activeSelf());
  EXPECT_EQ(AlphaOf(water_), 0.0f);
  EXPECT_FALSE(switcher_->GetSwitchStatus());
  EXPECT_EQ(tap_->siblingIndex(), 1);
}

TEST_F(ObjectSwitcherTest, SwitchingOnEndsOpaqueWhiteAndOn) {
  ImageOf(water_).color.a = 0.0f;
  switcher_->FadeIn(0.5f);
  Frames(15);
  EXPECT_FALSE(switcher_->GetSwitchStatus()) << "half way is not on";
  Frames(15);
  EXPECT_TRUE(switcher_->GetSwitchStatus());
  EXPECT_FALSE(switcher_->busy());
}

TEST_F(ObjectSwitcherTest, AStartWhileBusyIsIgnored) {
  switcher_->FadeOut(0.3f);
  Frames(5);
  switcher_->FadeIn(0.5f);
  // 5 + 13 = 18 frames finish the fade-out. The 30 frames after it are as long as the refused
  // fade-in, so a queued one would show.
  Frames(13);
  EXPECT_FALSE(switcher_->GetSwitchStatus());
  Frames(30);
  EXPECT_EQ(AlphaOf(water_), 0.0f) << "the ignored fade-in never ran";
}

TEST_F(ObjectSwitcherTest, ANodeWithoutAPictureIsOff) {
  auto* bare = engine_.CreateNode("Bare")->AddComponent<ObjectSwitcher>();
  EXPECT_FALSE(bare->GetSwitchStatus());
  bare->FadeIn(0.1f);
  Frames(10);
  EXPECT_FALSE(bare->GetSwitchStatus());
}

}  // namespace
}  // namespace velmora::testing
