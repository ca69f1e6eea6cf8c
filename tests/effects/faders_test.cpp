/*
 * Runs the two fade-out components on a small tree of event nodes and checks what is hidden, when,
 * and what a second start does. Each fader ignores new starts while it is busy; a completed
 * fade-out hides its object and any touch point beside it, then frees the fader. The event fader
 * can also fade a group through its children or darken before fading. The object fader waits first
 * and raises its event node among its siblings for as long as the fade lasts. Optional motions run
 * alongside both.
 */
#include <functional>
#include <string>

#include "effects/event_fader.h"
#include "effects/object_fader.h"
#include "effects_fixture.h"

namespace velmora::testing {
namespace {

using platform::Node;

// An event area of three event nodes; the middle one, "Door", has a picture "Object" and,
// when asked, a "TouchPoint".
class FadersTest : public EffectsTest {
 protected:
  // Creation order sets the sibling order, so "Door" is at index 1 with a neighbour on either
  // side. The touch point is a sibling of "Object", not its child, so hiding the object does not
  // hide it.
  void Build(bool withTouchPoint) {
    area_ = engine_.CreateNode("EventArea");
    engine_.CreateNode("Left", area_);
    door_ = engine_.CreateNode("Door", area_);
    engine_.CreateNode("Right", area_);
    object_ = Picture("Object", door_);
    if (withTouchPoint) touchPoint_ = engine_.CreateNode("TouchPoint", door_);
  }

  Node* area_ = nullptr;
  Node* door_ = nullptr;
  Node* object_ = nullptr;
  Node* touchPoint_ = nullptr;
};

// 2.5 s at 60 frames a second.
constexpr int kEventFadeFrames = 150;
// 0.3 s of delay and 1 s of fade.
constexpr int kObjectFadeFrames = 78;

TEST_F(FadersTest, EventFadeOutHidesTheObjectAndItsTouchPointAfterTwoAndAHalfSeconds) {
  Build(true);
  auto* fader = object_->AddComponent<EventFader>();
  fader->FadeOut();
  EXPECT_TRUE(fader->busy());
  Frames(kEventFadeFrames / 2);
  EXPECT_GT(AlphaOf(object_), 0.0f);
  EXPECT_LT(AlphaOf(object_), 1.0f);
  // With the 75 frames above, this reaches frame 149, the last on which the object is still
  // active.
  Frames(kEventFadeFrames / 2 - 1);
  EXPECT_TRUE(object_->activeSelf());
  Frames(1);
  EXPECT_EQ(AlphaOf(object_), 0.0f);
  EXPECT_FALSE(object_->activeSelf());
  EXPECT_FALSE(touchPoint_->activeSelf());
  // Only the two children are hidden; their event node stays active.
  EXPECT_TRUE(door_->activeSelf());
  EXPECT_FALSE(fader->busy());
}

TEST_F(FadersTest, EventFadeOutWithoutATouchPointHidesOnlyTheObject) {
  Build(false);
  auto* fader = object_->AddComponent<EventFader>();
  fader->FadeOut();
  Frames(kEventFadeFrames);
  EXPECT_FALSE(object_->activeSelf());
  for (Node* other : area_->children()) EXPECT_TRUE(other->activeSelf()) << other->name();
}

// The group has no image of its own, so the fade goes to the child named "Object" under each of
// its children. At the end the group node itself is hidden, which takes "Cover" with it although
// its alpha never changed.
TEST_F(FadersTest, AGroupWithoutAPictureFadesTheObjectsOfItsChildren) {
  Node* group = engine_.CreateNode("Shelf");
  Node* first = Picture("Object", engine_.CreateNode("Book", group));
  Node* bare = Picture("Cover", engine_.CreateNode("Box", group));
  Node* second = Picture("Object", engine_.CreateNode("Vase", group));
  auto* fader = group->AddComponent<EventFader>();
  fader->FadeOut();
  Frames(kEventFadeFrames / 2);
  EXPECT_LT(AlphaOf(first), 1.0f);
  EXPECT_EQ(AlphaOf(first), AlphaOf(second));
  EXPECT_EQ(AlphaOf(bare), 1.0f) << "a child without an \"Object\" is skipped";
  Frames(kEventFadeFrames / 2);
  EXPECT_EQ(AlphaOf(second), 0.0f);
  EXPECT_FALSE(group->activeSelf());
}

// The fade-in reaches full alpha but never clears the busy state. The fade-out requested straight
// after it is ignored, and so are the two requested long after the picture has finished changing.
TEST_F(FadersTest, AFadedInEventFaderIgnoresEveryLaterStart) {
  Build(true);
  ImageOf(object_).color.a = 0.0f;
  auto* fader = object_->AddComponent<EventFader>();
  fader->FadeIn();
  fader->FadeOut();
  Frames(kEventFadeFrames);
  EXPECT_EQ(AlphaOf(object_), 1.0f);
  EXPECT_TRUE(fader->busy()) << "a fade-in has no completion";
  fader->FadeOut();
  fader->FadeOutWithBlack();
  Frames(kEventFadeFrames * 2);
  EXPECT_TRUE(object_->activeSelf());
  EXPECT_EQ(AlphaOf(object_), 1.0f);
}

// The darkening takes 1.5 s and the fade 2 s. At 60 frames only the colour has moved; at 120 the
// red channel rests at 0.2 and alpha is falling. The object is still active on frame 209 and
// hidden on frame 210, which is 3.5 s.
TEST_F(FadersTest, FadeOutWithBlackDarkensThenFadesAndIsGoneAtThreeAndAHalfSeconds) {
  Build(true);
  auto* fader = object_->AddComponent<EventFader>();
  fader->FadeOutWithBlack();
  Frames(60);
  EXPECT_EQ(AlphaOf(object_), 1.0f) << "only darker during the first 1.5 s";
  EXPECT_LT(ImageOf(object_).color.r, 1.0f);
  Frames(60);
  EXPECT_EQ(ImageOf(object_).color.r, 0.2f);
  EXPECT_LT(AlphaOf(object_), 1.0f);
  Frames(89);
  EXPECT_TRUE(object_->activeSelf());
  Frames(1);
  EXPECT_FALSE(object_->activeSelf());
  EXPECT_FALSE(touchPoint_->activeSelf());
}

// The old sibling index is saved at the start and restored at the end. A second start must not
// save again: the node is at index 2 by then, and the original 1 would be lost.
TEST_F(FadersTest, ObjectFadeOutRaisesTheEventNodeAndPutsItBack) {
  Build(true);
  auto* fader = object_->AddComponent<ObjectFader>();
  fader->FadeOut();
  EXPECT_EQ(door_->siblingIndex(), 2) << "drawn above its neighbours while it fades";
  EXPECT_EQ(fader->saveSiblingIndex, 1);
  Frames(17);
  EXPECT_EQ(AlphaOf(object_), 1.0f) << "it waits 0.3 s";
  fader->FadeOut();
  EXPECT_EQ(fader->saveSiblingIndex, 1) << "a start while busy is ignored";
  // 17 frames have already run, so this brings the count to 77, one short of the 78 for delay and
  // fade.
  Frames(kObjectFadeFrames - 18);
  EXPECT_TRUE(object_->activeSelf());
  EXPECT_TRUE(fader->busy());
  Frames(1);
  EXPECT_FALSE(object_->activeSelf());
  EXPECT_FALSE(touchPoint_->activeSelf());
  EXPECT_FALSE(fader->busy());
  EXPECT_EQ(door_->siblingIndex(), 1);
}

struct MotionCase {
  const char* fader;
  // Adds the fader to the node and starts it, so that one test body can serve both component
  // types.
  std::function<void(Node&, const FadeOutMotion&)> fadeOut;
  int frames;
};

class FadeOutMotions : public FadersTest, public ::testing::WithParamInterface<MotionCase> {};

// The motions run beside the fade and land on their targets before the object is hidden.
TEST_P(FadeOutMotions, GrowTurnAndMoveToTheirTargets) {
  Build(false);
  FadeOutMotion motion;
  motion.enlarge = true;
  motion.scale = 1.5f;
  motion.rotate = true;
  motion.rotateAngle = 45.0f;
  motion.move = true;
  // The axis is given by name; a distance of 2 along y takes the object from 0 to 2 and leaves x
  // alone.
  motion.moveForward = "y";
  motion.moveDistance = 2.0f;
  GetParam().fadeOut(*object_, motion);
  // Stops one frame before the object is hidden; by then the motions have to rest exactly on their
  // targets.
  Frames(GetParam().frames - 1);
  EXPECT_EQ(object_->localScale.x, 1.5f);
  EXPECT_EQ(object_->localScale.y, 1.5f);
  EXPECT_EQ(object_->localRotation, 45.0f);
  EXPECT_EQ(object_->worldPosition().y, 2.0f);
  EXPECT_EQ(object_->worldPosition().x, 0.0f);
}

// The last argument names each case after its fader, and GoogleTest requires those names to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Faders, FadeOutMotions,
                         ::testing::Values(MotionCase{"EventFader",
                                                      [](Node& n, const FadeOutMotion& m) {
                                                        n.AddComponent<EventFader>()->FadeOut(m);
                                                      },
                                                      kEventFadeFrames},
                                           MotionCase{"ObjectFader",
                                                      [](Node& n, const FadeOutMotion& m) {
                                                        n.AddComponent<ObjectFader>()->FadeOut(m);
                                                      },
                                                      kObjectFadeFrames}),
                         [](const auto& info) { return std::string(info.param.fader); });

}  // namespace
}  // namespace velmora::testing
