/*
 * Runs the coroutine-like sequences of Tools on an owner component and checks the values they land
 * on and the frame by which they have ended. Each sequence works on a target node or picture while
 * the owner stays alive, so an early end comes from the target's state. Durations are read as
 * frames of 1/60 s. TrueSize is a plain calculation and needs no frames.
 */
#include <memory>

#include "effects/tools.h"
#include "effects_fixture.h"
#include "platform/render/sprite.h"
#include "platform/time/sequence_runner.h"

namespace velmora::testing {
namespace {

using platform::Color;
using platform::Node;
using platform::Ref;
using platform::SequenceId;
using platform::SpriteGraphic;
using platform::Vec3;

class ToolsTest : public EffectsTest {
 protected:
  // The base fixture is constructed first, so engine_ is ready here.
  ToolsTest() : owner_(engine_.CreateNode("Owner")->AddComponent<platform::Component>()) {}
  SequenceId Run(platform::Sequence sequence) { return platform::StartSequence(*owner_, std::move(sequence)); }
  bool Running(SequenceId id) const { return engine_.Service<platform::SequenceRunner>().IsRunning(id); }

  platform::Component* owner_;
};

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha differs from that of kRed, so a fade that left alpha out would fail the comparison.
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 0.5f};

TEST_F(ToolsTest, ChangeScaleLandsExactlyOnTheScale) {
  Node* node = engine_.CreateNode("Grow");
  Frames(1);
  const SequenceId id = Run(Tools::ChangeScale(node, Vec3{2.0f, 3.0f, 1.0f}, 0.25f));
  // 0.25 s is 15 frames. After 7 the scale is still on its way, after 15 it must be exact, and the
  // sequence gets one more frame to finish.
  Frames(7);
  EXPECT_LT(node->localScale.x, 2.0f);
  Frames(8);
  EXPECT_EQ(node->localScale, (Vec3{2.0f, 3.0f, 1.0f}));
  Frames(1);
  EXPECT_FALSE(Running(id));
}

TEST_F(ToolsTest, ChangeSpriteColorLandsOnTheColour) {
  Node* node = Picture("Lamp");
  const SequenceId id = Run(Tools::ChangeSpriteColor(Ref<SpriteGraphic>(&ImageOf(node)), 0.1f, kBlue));
  Frames(3);
  EXPECT_GT(ImageOf(node).color.r, 0.0f);
  Frames(10);
  EXPECT_EQ(ImageOf(node).color, kBlue);
  EXPECT_FALSE(Running(id));
}

TEST_F(ToolsTest, ColorSmoothBlinkOfTwoHalvesComesBackToTheStartColour) {
  Node* node = Picture("Lamp", nullptr, kRed);
  Frames(1);
  const SequenceId id = Run(Tools::ColorSmoothBlink(Ref<SpriteGraphic>(&ImageOf(node)), 2, 0.1f, kRed, kBlue));
  // The count is in halves of 0.1 s, 6 frames each: the first goes to blue, the second back to
  // red. An odd count would therefore end on blue.
  Frames(6);
  EXPECT_EQ(ImageOf(node).color, kBlue) << "the first half lands on the end colour";
  Frames(60);
  EXPECT_EQ(ImageOf(node).color, kRed);
  EXPECT_FALSE(Running(id));
}

TEST_F(ToolsTest, ColorSmoothBlinkFromAnotherColourChangesNothingAndEndsAfterItsCount) {
  const Color green{0.0f, 1.0f, 0.0f, 1.0f};
  Node* node = Picture("Lamp", nullptr, green);
  const SequenceId id = Run(Tools::ColorSmoothBlink(Ref<SpriteGraphic>(&ImageOf(node)), 3, 0.1f, kRed, kBlue));
  // Green is neither of the two colours, so a round has nothing to fade and takes one frame
  // instead of six. Three rounds are over on the third frame.
  Frames(2);
  EXPECT_TRUE(Running(id));
  Frames(1);
  EXPECT_FALSE(Running(id));
  EXPECT_EQ(ImageOf(node).color, green);
}

TEST_F(ToolsTest, ColorSmoothBlinkStopsWhenItsNodeIsInactive) {
  Node* node = Picture("Lamp", nullptr, kRed);
  const SequenceId id = Run(Tools::ColorSmoothBlink(Ref<SpriteGraphic>(&ImageOf(node)), 4, 0.1f, kRed, kBlue));
  Frames(10);
  node->SetActive(false);
  // Four halves would need 24 frames and only 20 have run by the check, so the end is due to the
  // inactive node.
  Frames(10);
  EXPECT_FALSE(Running(id));
}

TEST_F(ToolsTest, ASequenceWhoseTargetIsDestroyedEnds) {
  Node* node = Picture("Lamp");
  const SequenceId id = Run(Tools::ChangeSpriteColor(Ref<SpriteGraphic>(&ImageOf(node)), 1.0f, kBlue));
  // Three frames are far short of the 60 the fade would take, so the sequence must notice that its
  // picture is gone.
  platform::Destroy(*node);
  Frames(3);
  EXPECT_FALSE(Running(id));
}

TEST_F(ToolsTest, TrueSizeIsTheSpriteSizeTimesTheLocalScale) {
  Node* node = engine_.CreateNode("Board");
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->rect = {0.0f, 0.0f, 200.0f, 100.0f};
  node->AddComponent<platform::SpriteRenderer>()->SetSprite(sprite);
  node->localScale = {2.0f, 3.0f, 1.0f};
  // The sprite counts as 2 x 1 units at 100 pixels per unit: 2 x 2 = 4 wide and 1 x 3 = 3 high. A
  // node without a sprite gives zero.
  EXPECT_EQ(Tools::TrueSize(*node), (platform::Vec2{4.0f, 3.0f}));
  EXPECT_EQ(Tools::TrueSize(*engine_.CreateNode("Empty")), (platform::Vec2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace velmora::testing
