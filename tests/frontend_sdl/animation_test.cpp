/*
 * Checks how animation clips are read from JSON, sampled onto a node tree and played by an
 * Animator. The fixture writes clip files into a temporary content folder, and its tests load them
 * through the engine, then compare node positions, rotation and sprite alpha after a clip is
 * applied or the engine ticks. The two tests outside the fixture cover the loader called directly
 * on a file, and the curtain clips of a gallery scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/animator.h"
#include "platform/render/graphic.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

// The position keys stand in reverse time order, so the interpolation checks pass only if they are
// put in order. An empty path means the node the clip is applied to, and "Missing" names a node
// the fixture never creates: that track must not stop the others.
constexpr const char* kClip = R"({"tracks": [
  {"path": "Panel", "property": "position", "keys": [{"time": 1, "value": [4, 0]}, {"time": 0, "value": [0, 0]}]},
  {"path": "Panel", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]},
  {"path": "", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 90}]},
  {"path": "Missing", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}
]})";

// Members are destroyed in reverse order, so the engine goes before the folder its content came
// from. The node and component pointers are borrowed from the engine.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    dir.Write("Animations/Slide.json", kClip);
    dir.Write("Animations/Broken.json", R"({"tracks": [{"property": "colour", "keys": []}]})");
    engine = std::make_unique<Engine>(dir.path());
    InstallRenderModule(*engine);
    root = engine->CreateNode("Root");
    panel = engine->CreateNode("Panel", root);
    image = panel->AddComponent<SpriteRenderer>();
  }
  TempDir dir;
  std::unique_ptr<Engine> engine;
  Node* root = nullptr;
  Node* panel = nullptr;
  SpriteRenderer* image = nullptr;
};

TEST_F(AnimationTest, ClipInterpolatesAndHoldsItsEnds) {
  const auto clip = engine->resources().Load<AnimationClip>("Animations/Slide");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "Slide");
  // Tracks may end at different times: position stops at 1, alpha and rotation at 2, and the
  // longest sets the duration.
  EXPECT_FLOAT_EQ(clip->duration, 2.0f);
  struct Case {
    float time, x, alpha, rotation;
  };
  // At 0.5 position is halfway from 0 to 4, so x is 2, while alpha and rotation are a quarter of
  // the way, 0.25 and 22.5. At 1.5 position already holds its last key. Times -1 and 9 lie outside
  // the keys and give the first and last values.
  for (const Case& c : {Case{-1, 0, 0, 0}, Case{0.5f, 2, 0.25f, 22.5f}, Case{1.5f, 4, 0.75f, 67.5f}, Case{9, 4, 1, 90}}) {
    clip->Apply(*root, c.time);
    EXPECT_FLOAT_EQ(panel->localPosition.x, c.x) << "time " << c.time;
    EXPECT_FLOAT_EQ(image->color.a, c.alpha) << "time " << c.time;
    EXPECT_FLOAT_EQ(root->localRotation, c.rotation) << "time " << c.time;
  }
}

TEST_F(AnimationTest, AnimatorPlaysByNameInGameTime) {
  auto* animator = root->AddComponent<Animator>();
  animator->clips = {"Animations/Slide"};
  engine->Tick(0.0f);
  LogCapture log;
  EXPECT_FALSE(animator->Play("NoSuchClip"));
  EXPECT_TRUE(log.Contains("NoSuchClip"));
  ASSERT_TRUE(animator->Play("Slide"));
  EXPECT_EQ(animator->currentClip(), "Slide");
  engine->Tick(0.5f);
  EXPECT_FLOAT_EQ(panel->localPosition.x, 2.0f);
  engine->clock().SetTimeScale(0.0f);
  engine->Tick(0.5f);
  EXPECT_FLOAT_EQ(panel->localPosition.x, 2.0f) << "paused game time holds the clip";
  engine->clock().SetTimeScale(1.0f);
  // The clip has run 0.5 of its 2 seconds, so this step overshoots its end and stops it.
  engine->Tick(2.0f);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "the last frame stays";
}

TEST_F(AnimationTest, InvalidClipIsRefusedWithItsFileName) {
  LogCapture log;
  EXPECT_FALSE(engine->resources().Load<AnimationClip>("Animations/Broken"));
  EXPECT_TRUE(log.Contains("Broken.json"));
}

// Like a sprite atlas, a clip with a field of the wrong type is refused with a log line naming
// the file and the field, and nothing else is lost.
TEST(AnimationClips, AFieldOfTheWrongTypeCostsTheClip) {
  const struct {
    const char* clip;
    const char* field;
  } cases[] = {
      {R"({"loop": "yes", "tracks": []})", "loop"},
      {R"({"tracks": {"path": "Panel"}})", "tracks"},
      {R"({"tracks": [{"path": 7, "property": "alpha", "keys": [{"time": 0, "value": 1}]}]})", "tracks[0].path"},
      {R"({"tracks": [{"property": ["alpha"], "keys": [{"time": 0, "value": 1}]}]})", "tracks[0].property"},
      {R"({"tracks": [{"property": "alpha", "keys": [{"time": "0", "value": 1}]}]})", "tracks[0].keys[0].time"},
      {R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1e300, "value": 1}]}]})",
       "tracks[0].keys[1].time"},
      {R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": [1, "2"]}]}]})",
       "tracks[0].keys[0].value[1]"},
      {R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": 1}]}]})", "tracks[0].keys[0].value"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    // A fresh capture per case keeps errors of earlier cases out of the count.
    LogCapture log;
    EXPECT_FALSE(LoadAnimationClip(dir.Write("Clip.json", c.clip), "Clip")) << c.clip;
    EXPECT_EQ(log.CountContaining(LogLevel::Error, {"Clip.json", c.field}), 1) << c.clip << "\n" << log.All();
  }
  LogCapture log;
  EXPECT_TRUE(LoadAnimationClip(dir.Write("Fine.json", R"({"loop": true, "tracks": []})"), "Fine"));
  EXPECT_TRUE(log.lines().empty()) << log.All();
}

TEST(CurtainClips, GalleryCurtainClosesAndOpens) {
  Engine engine(VELMORA_TEST_FIXTURES "/gallery");
  InstallRuntime(engine, RuntimeServices::ForTests());
  InstallRenderModule(engine);
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Gallery"));
  Node* curtain = engine.Find("Curtain");
  ASSERT_NE(curtain, nullptr);
  auto* animator = curtain->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // Nothing has called Play yet, so the closing clip must have started by itself.
  engine.Tick(2.0f);
  EXPECT_NEAR(curtain->Find("Left")->localPosition.x, -0.5f, 1e-5f) << "CurtainClosure ends closed";
  ASSERT_TRUE(animator->Play("CurtainOpen"));
  engine.Tick(2.0f);
  EXPECT_NEAR(curtain->Find("Left")->localPosition.x, -0.95f, 1e-5f);
}

}  // namespace
}  // namespace velmora::platform
