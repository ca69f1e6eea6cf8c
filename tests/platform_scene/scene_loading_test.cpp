/*
 * Loads scenes from fixture files and checks what is built, when the switch happens and what
 * survives it. LoadSceneNow acts during the call and returns success, while LoadScene just asks
 * for a change that a later Tick carries out at the end of its frame. Nodes marked as kept move
 * out of the active scene and live on, and a failed load leaves the current scene in place.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using testing::Probe;
using testing::Recorder;
using Journal = std::vector<std::string>;

class SceneLoading : public ::testing::Test {
 protected:
  // Scene files refer to component types by name, so the types must be registered before a test
  // loads one.
  SceneLoading() { testing::RegisterTestComponents(engine.registry()); }
  Journal journal;  // outlives the engine, whose shutdown still writes to it
  Engine engine{VELMORA_SCENE_FIXTURES};
};

TEST_F(SceneLoading, SceneFileBuildsRootsAndResolvesScenePaths) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Title"));
  EXPECT_EQ(engine.activeScene().name(), "Title");
  ASSERT_EQ(engine.activeScene().rootCount(), 2);
  EXPECT_EQ(engine.activeScene().root(0)->name(), "Camera");
  const Probe* button = engine.Find("Canvas/StartButton")->GetComponent<Probe>();
  // The file names its targets by scene path; one reference resolves to a node and the other to a
  // component on a node.
  EXPECT_EQ(button->buddy.get(), engine.Find("Camera"));
  EXPECT_EQ(button->partner.get(), engine.Find("Canvas/Logo")->GetComponent<Probe>());
}

TEST_F(SceneLoading, AwakeFindsEveryNodeOfTheScene) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Seek"));
  EXPECT_TRUE(engine.Find("First")->GetComponent<testing::Seeker>()->foundAtAwake)
      << "a later top-level node already exists when the first one awakes";
  EXPECT_TRUE(engine.Find("Last/Deep")->GetComponent<testing::Seeker>()->foundAtAwake);
}

TEST_F(SceneLoading, LoadTakesEffectAtTheEndOfTheFrameAndKeepsKeptNodes) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Title"));
  Node* title = engine.Find("Canvas");
  title->AddComponent<Recorder>(&journal, "title");
  Node* music = engine.CreateNode("Music");
  music->AddComponent<Recorder>(&journal, "music");
  // Marks a nested node, yet the parent Music is kept too, as its recorder shows by surviving the
  // load.
  engine.scenes().KeepAcrossScenes(*music->CreateChild("Inner"));
  Ref<Node> titleRef(title);
  // Gets Start out of the way, so the journal after the clear holds plain frame updates.
  engine.Tick(0.016f);
  journal.clear();

  engine.scenes().LoadScene("Game");
  EXPECT_EQ(engine.activeScene().name(), "Title") << "nothing changes before the frame ends";
  engine.Tick(0.016f);
  EXPECT_EQ(engine.activeScene().name(), "Game");
  // The reference reports that its node is gone, where the raw title pointer would dangle.
  EXPECT_FALSE(titleRef.IsSet());
  // The old scene still gets its full frame of Update and LateUpdate before it is disabled and
  // destroyed.
  EXPECT_EQ(journal, (Journal{"music:Update", "title:Update", "music:LateUpdate", "title:LateUpdate",
                              "title:OnDisable", "title:OnDestroy"}))
      << "kept nodes are updated before the active scene's and survive the load";
  ASSERT_NE(engine.Find("Music"), nullptr);
  EXPECT_TRUE(engine.scenes().IsKeptAcrossScenes(*engine.Find("Music/Inner")));
  EXPECT_NE(engine.Find("GameRoot/Room/EventArea/Door"), nullptr);
  EXPECT_NE(engine.FindDeep("Curtain"), nullptr);

  journal.clear();
  engine.Tick(0.016f);
  // The kept node carries on without a second Awake, OnEnable or Start.
  EXPECT_EQ(journal, (Journal{"music:Update", "music:LateUpdate"}));
}

TEST_F(SceneLoading, BrokenOrMissingSceneKeepsTheCurrentOne) {
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Title"));
  Node* camera = engine.Find("Camera");
  EXPECT_FALSE(engine.scenes().LoadSceneNow("Broken"));
  // A deferred load returns no result here, so its failure shows in the log after the Tick.
  engine.scenes().LoadScene("Nowhere");
  engine.Tick(0.016f);
  EXPECT_EQ(engine.activeScene().name(), "Title");
  // The same pointer proves that the old scene was left standing, not torn down and rebuilt.
  EXPECT_EQ(engine.Find("Camera"), camera);
  EXPECT_TRUE(log.Contains("Scenes/Broken.json: node \"Root\": unknown component type \"NoSuchThing\""));
  EXPECT_TRUE(log.Contains("Scenes/Nowhere.json: not found"));
  EXPECT_TRUE(log.Contains("Scene \"Nowhere\" not loaded"));
}

TEST_F(SceneLoading, DestroyingKeptNodesBeforeALoadLeavesNothingBehind) {
  Node* kept = engine.CreateNode("Kept");
  engine.scenes().KeepAcrossScenes(*kept);
  // Destroyed while still marked as kept and before the load runs; the kept scene must end with no
  // root.
  Destroy(*kept);
  engine.scenes().LoadScene("Title");
  engine.Tick(0.016f);
  EXPECT_EQ(engine.Find("Kept"), nullptr);
  EXPECT_EQ(engine.scenes().keptScene().rootCount(), 0);
  EXPECT_EQ(engine.activeScene().name(), "Title");
}

}  // namespace
}  // namespace velmora::platform
