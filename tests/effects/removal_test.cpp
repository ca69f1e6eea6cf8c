/*
 * Counts the frames until Autodestruct and TapCircle remove their own node. The tests hold the
 * node in a Ref, because it is gone at the end of each one: IsSet then turns false, where a raw
 * pointer would dangle.
 */
#include "effects/autodestruct.h"
#include "effects/tap_circle.h"
#include "effects_fixture.h"
#include "platform/physics/collider2d.h"

namespace velmora::testing {
namespace {

using platform::Node;
using platform::Ref;

using RemovalTest = EffectsTest;

TEST_F(RemovalTest, AutodestructRemovesItsNodeOnItsTwentiethFrame) {
  Ref<Node> node = engine_.CreateNode("Spark");
  node->AddComponent<Autodestruct>();
  Frames(19);
  ASSERT_TRUE(node.IsSet());
  EXPECT_FALSE(node->isDestroying());
  Frames(1);
  EXPECT_FALSE(node.IsSet());
}

TEST_F(RemovalTest, AutodestructCountsFromItsOwnTime) {
  Ref<Node> node = engine_.CreateNode("Spark");
  node->AddComponent<Autodestruct>()->time = 0.5f;
  // A time of 0.5 is used up on frame 10, half the frames of the default, and sooner than 0.5 s of
  // game time, which would be 30 frames.
  Frames(9);
  EXPECT_TRUE(node.IsSet());
  Frames(1);
  EXPECT_FALSE(node.IsSet());
}

TEST_F(RemovalTest, TapCircleDropsItsTriggerSoonAndGoesWhenItsRingIsOver) {
  Ref<Node> node = engine_.CreateNode("TapCircle");
  auto* sprite = node->AddComponent<platform::SpriteRenderer>();
  sprite->material.shader = "Pulse";
  sprite->material.SetFloat("_AnimationTime", 0.4f);
  sprite->material.SetFloat("_StartWidth", 0.2f);
  sprite->material.SetFloat("_Width", 1.0f);
  auto* collider = node->AddComponent<platform::CircleCollider2D>();
  auto* circle = node->AddComponent<TapCircle>();
  EXPECT_NEAR(circle->Lifetime(), 0.72f, 1e-6f);
  Frames(1);
  EXPECT_FLOAT_EQ(sprite->material.GetFloat("_StartTime"), kFrame) << "the ring starts at the game time of its start";
  EXPECT_TRUE(collider->enabled());
  // 0.05 s is 3 frames, counted from the start in the first frame.
  Frames(3);
  EXPECT_FALSE(collider->enabled()) << "a trigger for 0.05 s only";
  // The lifetime of 0.72 s is 43.2 frames: the node still stands after 44 in all and must be gone
  // by 49.
  Frames(40);
  EXPECT_TRUE(node.IsSet());
  Frames(5);
  EXPECT_FALSE(node.IsSet());
}

TEST_F(RemovalTest, TapCircleWithoutASpriteSaysSoAndGoesAtOnce) {
  Ref<Node> node = engine_.CreateNode("TapCircle");
  node->AddComponent<TapCircle>();
  // The message is expected from adding the component, before a frame has run; the removal gets up
  // to three frames.
  EXPECT_TRUE(log_.Contains("TapCircle on TapCircle"));
  Frames(3);
  EXPECT_FALSE(node.IsSet());
}

}  // namespace
}  // namespace velmora::testing
