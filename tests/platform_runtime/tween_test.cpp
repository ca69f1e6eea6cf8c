/*
 * Runs tweens frame by frame and checks their values, their timing and the handlers they call. The
 * time step is 1/60 s, so durations turn into frame counts: 0.5 s is 30 frames, and a test often
 * stops one frame short of the end before taking the last step. Nodes made by MakeNode carry a
 * HandlerLog that records the update and completion calls in order. Further tests cover what
 * interrupts a tween: destroyed or inactive nodes, a stopped clock and bad arguments.
 */
#include <cmath>
#include <functional>

#include "platform/tween/tween_service.h"
#include "runtime_fixture.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

using testing::HandlerLog;
using testing::RuntimeTest;

class TweenTest : public RuntimeTest {
 protected:
  TweenService& tweens() { return engine_.Service<TweenService>(); }
  // The log answers to the three names given here, so a tween in these tests has to use one of
  // them to leave a trace; another name counts as unanswered.
  Node* MakeNode(const char* name, Node* parent = nullptr) {
    Node* node = engine_.CreateNode(name, parent);
    node->AddComponent<HandlerLog>(std::vector<std::string>{"OnValue", "OnValue2", "Done"});
    return node;
  }
  // The component is dereferenced without a check: pass only nodes that come from MakeNode.
  static HandlerLog& LogOf(Node* node) { return *node->GetComponent<HandlerLog>(); }
};

// `start` must run for 0.5 s and complete with "Done", because the shared test body counts frames
// and calls on that basis. `expectEnd` checks the node on the frame where the tween ends.
struct KindCase : velmora::testing::NamedCase {
  std::function<TweenId(TweenService&, Node&)> start;
  std::function<void(Node&)> expectEnd;
};

class TweenKinds : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

// Each kind, over 0.5 s from a parent that is moved, turned and scaled so that world and local
// differ: the last step lands exactly on the target and the completion comes once, on frame 30.
TEST_P(TweenKinds, LandExactlyAndCompleteOnce) {
  Node* parent = MakeNode("Parent");
  parent->localPosition = {1.0f, 2.0f, 0.0f};
  parent->localRotation = 30.0f;
  Node* node = MakeNode("Node", parent);
  node->localPosition = {0.3f, -0.7f, 5.0f};
  node->localScale = {1.0f, 1.0f, 1.0f};
  GetParam().start(tweens(), *node);

  Frames(29);
  // The log may be empty here, as Value is the one kind that reports updates; the others write
  // nothing before "Done".
  EXPECT_TRUE(LogOf(node).calls.empty() || LogOf(node).calls.back() != "Done");
  Frames(1);
  GetParam().expectEnd(*node);
  EXPECT_EQ(std::count(LogOf(node).calls.begin(), LogOf(node).calls.end(), "Done"), 1);
  // A finished tween is already off the node's count in the frame that completes it.
  EXPECT_EQ(tweens().CountOn(*node), 0);
  // Ten frames past the end show that a completed tween neither runs on nor completes again.
  Frames(10);
  EXPECT_EQ(std::count(LogOf(node).calls.begin(), LogOf(node).calls.end(), "Done"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenKinds,
    ::testing::Values(
        KindCase{"Value",
                 [](TweenService& t, Node& n) {
                   return t.ValueTo(n, {{"from", 0.9f}, {"to", 0.2f}, {"time", 0.5f}, {"onupdate", "OnValue"},
                                        {"oncomplete", "Done"}});
                 },
                 [](Node& n) {
                   auto& log = *n.GetComponent<HandlerLog>();
                   // One update per frame for 30 frames. The last one carries the exact target,
                   // and "Done" comes after it.
                   ASSERT_EQ(log.values.size(), 30u);
                   EXPECT_EQ(log.values.back(), 0.2f);
                   EXPECT_EQ(log.calls.back(), "Done");
                 }},
        KindCase{"MoveWorldX",
                 [](TweenService& t, Node& n) {
                   return t.MoveTo(n, {{"x", -3.25f}, {"time", 0.5f}, {"oncomplete", "Done"}});
                 },
                 [](Node& n) {
                   // The world position is computed back through the turned parent, so x is
                   // compared with a rounding tolerance. The depth of 5 was not part of the move
                   // and stays.
                   EXPECT_FLOAT_EQ(n.worldPosition().x, -3.25f);
                   EXPECT_FLOAT_EQ(n.localPosition.z, 5.0f);
                 }},
        KindCase{"MoveLocalY",
                 [](TweenService& t, Node& n) {
                   return t.MoveTo(n, {{"y", 4.5f}, {"islocal", true}, {"time", 0.5f}, {"oncomplete", "Done"}});
                 },
                 [](Node& n) {
                   // A local move writes the target straight into the local position, so the
                   // comparison can be exact.
                   EXPECT_EQ(n.localPosition.y, 4.5f);
                   EXPECT_EQ(n.localPosition.x, 0.3f) << "only the axis given moves";
                 }},
        KindCase{"Scale",
                 [](TweenService& t, Node& n) {
                   // No z is given, so the z scale must stay at 1.
                   return t.ScaleTo(n, {{"x", 1.6f}, {"y", 0.4f}, {"time", 0.5f}, {"oncomplete", "Done"}});
                 },
                 [](Node& n) { EXPECT_EQ(n.localScale, (Vec3{1.6f, 0.4f, 1.0f})); }},
        KindCase{"RotateLocal",
                 [](TweenService& t, Node& n) {
                   return t.RotateTo(n, {{"z", 135.0f}, {"islocal", true}, {"time", 0.5f}, {"oncomplete", "Done"}});
                 },
                 [](Node& n) { EXPECT_EQ(n.localRotation, 135.0f); }},
        KindCase{"RotateWorld",
                 [](TweenService& t, Node& n) {
                   // The target is a world angle: under a parent turned by 30 degrees, the node
                   // itself has to turn to about 60.
                   return t.RotateTo(n, {{"z", 90.0f}, {"time", 0.5f}, {"oncomplete", "Done"}});
                 },
                 [](Node& n) { EXPECT_FLOAT_EQ(n.worldRotation(), 90.0f); }},
        KindCase{"ShakeReturnsHome",
                 [](TweenService& t, Node& n) {
                   return t.Shake(n, {{"x", 0.3f}, {"y", 0.1f}, {"time", 0.5f}, {"oncomplete", "Done"}});
                 },
                 [](Node& n) { EXPECT_EQ(n.localPosition, (Vec3{0.3f, -0.7f, 5.0f})); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ShakeMovesTheNodeWhileItRuns) {
  Node* node = MakeNode("Node");
  // 0.3 s is 18 frames. The loop stops after 17, before the last step brings the node home. The
  // node rests at 0, so its position is the shake's offset and must stay within the given 0.3 and
  // 0.1.
  tweens().Shake(*node, {{"x", 0.3f}, {"y", 0.1f}, {"time", 0.3f}});
  float largest = 0.0f;
  for (int i = 0; i < 17; ++i) {
    Frames(1);
    largest = std::max(largest, std::abs(node->localPosition.x));
    EXPECT_LE(std::abs(node->localPosition.x), 0.3f);
    EXPECT_LE(std::abs(node->localPosition.y), 0.1f);
  }
  // The limits above would also hold for a node that never moves; this check rules that out.
  EXPECT_GT(largest, 0.05f);
}

TEST_F(TweenTest, DelayHoldsUpdatesAndTheStartValue) {
  Node* node = MakeNode("Node");
  tweens().ValueTo(*node, {{"from", 1.0f}, {"to", 0.0f}, {"time", 2.0f}, {"delay", 1.5f}, {"onupdate", "OnValue"},
                           {"oncomplete", "Done"}});
  // The delay of 1.5 s is 90 frames. Nothing may be reported for 89 of them, and the 90th brings
  // the first update with no tween time used yet.
  Frames(89);
  EXPECT_TRUE(LogOf(node).calls.empty());
  Frames(1);
  ASSERT_EQ(LogOf(node).values.size(), 1u);
  EXPECT_NEAR(LogOf(node).values[0], 1.0f, 1e-4f) << "the delay just ended: the tween stands at its start";
  // From there the 2 s take 120 frames: 119 are not enough, one more completes.
  Frames(119);
  EXPECT_NE(LogOf(node).calls.back(), "Done");
  Frames(1);
  EXPECT_EQ(LogOf(node).calls.back(), "Done");
  EXPECT_EQ(LogOf(node).values.back(), 0.0f);
}

// The two value tweens of a darken-then-fade effect run on one node and end on their own.
TEST_F(TweenTest, SeveralTweensOnOneNodeEndOnTheirOwn) {
  Node* node = MakeNode("Node");
  tweens().ValueTo(*node, {{"from", 1.0f}, {"to", 0.2f}, {"time", 2.0f}, {"onupdate", "OnValue"}});
  tweens().ValueTo(*node, {{"from", 1.0f}, {"to", 0.0f}, {"time", 2.0f}, {"delay", 1.5f}, {"onupdate", "OnValue2"},
                           {"oncomplete", "Done"}});
  tweens().MoveTo(*node, {{"x", 2.0f}, {"time", 1.0f}});
  tweens().MoveTo(*node, {{"y", -1.0f}, {"time", 3.0f}});
  EXPECT_EQ(tweens().CountOn(*node), 4);
  // After 120 frames, or 2 s, the darkening and the move along x have ended. The fade (1.5 s delay
  // plus 2 s) and the 3 s move along y are the two that remain.
  Frames(120);
  EXPECT_EQ(tweens().CountOn(*node), 2);
  EXPECT_TRUE(LogOf(node).calls.back().starts_with("OnValue2=")) << "the fade runs on after the darkening ended";
  EXPECT_EQ(node->localPosition.x, 2.0f);
  // 210 frames in total are 3.5 s, the end of the fade, which is the last of the four.
  Frames(90);
  EXPECT_EQ(LogOf(node).calls.back(), "Done");
  EXPECT_EQ(node->localPosition, (Vec3{2.0f, -1.0f, 0.0f}));
  EXPECT_EQ(tweens().runningCount(), 0);
}

TEST_F(TweenTest, CompletionGoesToTheGivenTarget) {
  Node* node = MakeNode("Node");
  Node* target = MakeNode("Target");
  tweens().ValueTo(*node, TweenArgs{{"from", 0.0f}, {"to", 1.0f}, {"time", 0.1f}, {"oncomplete", "Done"},
                                    {"oncompleteparams", 7}}
                              .SetCompleteTarget(*target));
  // 0.1 s is 6 frames. The target gets the completion together with its parameter, the 7 written
  // after the name, and the tween's own node gets nothing.
  Frames(6);
  EXPECT_TRUE(LogOf(node).calls.empty());
  EXPECT_EQ(LogOf(target).calls, (std::vector<std::string>{"Done=7"}));
}

TEST_F(TweenTest, DestroyedNodeStopsItsTweensQuietly) {
  Node* node = MakeNode("Node");
  Node* target = MakeNode("Target");
  Node* other = MakeNode("Other");
  tweens().ValueTo(*node, {{"from", 0.0f}, {"to", 1.0f}, {"time", 0.5f}, {"oncomplete", "Done"}});
  tweens().MoveTo(*node, {{"x", 3.0f}, {"time", 0.5f}});
  tweens().ValueTo(*other, TweenArgs{{"from", 0.0f}, {"to", 1.0f}, {"time", 0.5f}, {"oncomplete", "Done"}}
                               .SetCompleteTarget(*target));
  Frames(10);
  Destroy(*node);
  Destroy(*target);
  // Empties the log so that the last check covers just the frames after the destruction.
  log_.Clear();
  // With the 10 frames before, 50 have passed, well over the 30 of each tween. The tween on
  // `other` therefore reaches its end with its target already gone.
  Frames(40);
  EXPECT_EQ(tweens().runningCount(), 0);
  EXPECT_TRUE(LogOf(other).calls.empty()) << "a destroyed completion target is not replaced by the node";
  EXPECT_TRUE(log_.lines().empty()) << log_.All();
}

TEST_F(TweenTest, DefaultEasingIsNotLinearAndLinearIsExact) {
  Node* eased = MakeNode("Eased");
  Node* linear = MakeNode("Linear");
  tweens().MoveTo(*eased, {{"x", 1.0f}, {"time", 1.0f}});
  tweens().MoveTo(*linear, {{"x", 1.0f}, {"time", 1.0f}, {"easetype", "linear"}});
  // Half of the duration: the linear move stands at 0.5, while the default curve must be clearly
  // ahead of it.
  Frames(30);
  EXPECT_NEAR(linear->localPosition.x, 0.5f, 1e-4f);
  EXPECT_GT(eased->localPosition.x, 0.6f) << "the default curve starts briskly";
}

TEST_F(TweenTest, UnknownKeysAndEasingsAreLogged) {
  Node* node = MakeNode("Node");
  // Neither the unknown key nor the unknown easing stops the move; it still arrives below. No time
  // is given, so the default of 60 frames applies.
  tweens().MoveTo(*node, {{"x", 1.0f}, {"looptype", "pingpong"}, {"easetype", "wobbly"}});
  EXPECT_TRUE(log_.Contains("\"looptype\""));
  EXPECT_TRUE(log_.Contains("\"wobbly\""));
  Frames(60);
  EXPECT_EQ(node->localPosition.x, 1.0f) << "the default duration is one second";
}

TEST_F(TweenTest, AnUnansweredUpdateIsReportedOnce) {
  Node* node = MakeNode("Node");
  tweens().ValueTo(*node, {{"from", 0.0f}, {"to", 1.0f}, {"time", 0.5f}, {"onupdate", "SetNothing"}, {"oncomplete", "Done"}});
  // The handler is absent in 30 updates, yet one log line is enough. The completion is still
  // delivered.
  Frames(30);
  EXPECT_EQ(log_.CountContaining({"SetNothing"}), 1);
  EXPECT_EQ(LogOf(node).calls, (std::vector<std::string>{"Done"}));
}

TEST_F(TweenTest, InactiveNodeHoldsItsTween) {
  Node* node = MakeNode("Node");
  tweens().MoveTo(*node, {{"x", 1.0f}, {"time", 0.5f}, {"easetype", "linear"}});
  // 15 of 30 frames bring the node to 0.5. The 60 frames spent inactive do not count, so it needs
  // exactly the other 15 after it wakes.
  Frames(15);
  node->SetActive(false);
  Frames(60);
  EXPECT_NEAR(node->localPosition.x, 0.5f, 1e-4f);
  node->SetActive(true);
  Frames(15);
  EXPECT_EQ(node->localPosition.x, 1.0f);
}

TEST_F(TweenTest, ATweenUnderAnInactiveParentIsHeld) {
  Node* popup = MakeNode("Popup");
  Node* node = MakeNode("Node", popup);
  tweens().MoveTo(*node, {{"x", 1.0f}, {"time", 0.5f}, {"easetype", "linear"}, {"islocal", true}});
  Frames(15);
  // The node's own active flag is untouched; being hidden through its parent must hold the tween
  // just the same.
  popup->SetActive(false);
  Frames(60);
  EXPECT_NEAR(node->localPosition.x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, IgnoringTimeScale) {
  // With a time scale of 0 the scaled move gets no time at all, while the other one finishes in
  // its usual 30 frames.
  engine_.clock().SetTimeScale(0.0f);
  Node* scaled = MakeNode("Scaled");
  Node* unscaled = MakeNode("Unscaled");
  tweens().MoveTo(*scaled, {{"x", 1.0f}, {"time", 0.5f}});
  tweens().MoveTo(*unscaled, {{"x", 1.0f}, {"time", 0.5f}, {"ignoretimescale", true}});
  Frames(30);
  EXPECT_EQ(scaled->localPosition.x, 0.0f);
  EXPECT_EQ(unscaled->localPosition.x, 1.0f);
}

// Starts a move on its own node in its first Update, before the tweens of that frame run.
class MovesInItsFirstUpdate : public Component {
 protected:
  void Update() override {
    // Without this guard a new move would be started in each frame.
    if (started_) return;
    started_ = true;
    Tweens(node()).MoveTo(node(), {{"x", 1.0f}, {"time", 0.5f}, {"easetype", "linear"}});
  }

 private:
  bool started_ = false;
};

TEST_F(TweenTest, ATweenStartedInAnUpdateBeginsInTheNextFrame) {
  Node* node = MakeNode("Node");
  node->AddComponent<MovesInItsFirstUpdate>();
  Frames(1);
  EXPECT_EQ(node->localPosition.x, 0.0f) << "not moved in the frame it was started";
  // The first step in the second frame is 1/60 s out of 0.5 s, which is 1/30 of the way.
  Frames(1);
  EXPECT_NEAR(node->localPosition.x, 1.0f / 30.0f, 1e-4f);
}

TEST_F(TweenTest, AShakeFadesOut) {
  Node* node = MakeNode("Node");
  tweens().Shake(*node, {{"x", 0.3f}, {"time", 0.5f}});
  float early = 0.0f;
  float late = 0.0f;
  for (int frame = 1; frame < 30; ++frame) {
    Frames(1);
    float& largest = frame <= 8 ? early : frame >= 22 ? late : largest;
    largest = std::max(largest, std::abs(node->localPosition.x));
  }
  EXPECT_GT(early, 2.0f * late) << "the first quarter shakes harder than the last";
}

TEST_F(TweenTest, ANegativeDelayIsNoDelayAtAll) {
  Node* node = MakeNode("Node");
  // If the -0.5 were counted as elapsed time, the first value would be near 0.52 instead of 1/60.
  tweens().ValueTo(*node, {{"from", 0.0f}, {"to", 1.0f}, {"time", 1.0f}, {"delay", -0.5f}, {"easetype", "linear"},
                           {"onupdate", "OnValue"}, {"oncomplete", "Done"}});
  Frames(1);
  ASSERT_EQ(LogOf(node).values.size(), 1u);
  EXPECT_NEAR(LogOf(node).values[0], 1.0f / 60.0f, 1e-4f) << "the tween does not start half-way through";
  // One frame and these 58 make 59, one short of the full second.
  Frames(58);
  EXPECT_NE(LogOf(node).calls.back(), "Done");
  Frames(1);
  EXPECT_EQ(LogOf(node).calls.back(), "Done");
}

// A fade whose last update removes the faded node: the node is gone, the tween did end, and the
// one waiting for its end (a controller) is told.
class DestroysItsNodeAtTheEnd : public Component {
 protected:
  void Awake() override {
    RegisterHandler("OnValue", [this](const Value& v) {
      // The last update lands exactly on the target of 1.0, so this comparison is met at the end
      // of the fade and not before.
      if (v.AsFloat() >= 1.0f) Destroy(node());
    });
  }
};

TEST_F(TweenTest, TheCompletionTargetIsToldWhenTheLastUpdateDestroysTheNode) {
  Node* faded = engine_.CreateNode("Faded");
  faded->AddComponent<DestroysItsNodeAtTheEnd>();
  Node* controller = MakeNode("Controller");
  tweens().ValueTo(*faded, TweenArgs{{"from", 0.0f}, {"to", 1.0f}, {"time", 0.25f}, {"onupdate", "OnValue"},
                                     {"oncomplete", "Done"}}
                               .SetCompleteTarget(*controller));
  // The fade ends on frame 15 (0.25 s); one more frame runs before the node is looked up.
  Frames(16);
  EXPECT_EQ(engine_.Find("Faded"), nullptr);
  EXPECT_EQ(LogOf(controller).calls, std::vector<std::string>{"Done"});
}

}  // namespace
}  // namespace velmora::platform
