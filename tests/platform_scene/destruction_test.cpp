/*
 * Pins down when a destroyed node or component goes away and which hooks run on the way. Destroy
 * marks its target at once, and the removal itself happens at the end of the next Tick or when the
 * engine shuts down. Between the two, the target still exists but path lookups pass over it.
 * Recorder writes its hooks into a journal that the tests compare as a whole, so both order and
 * absence count, while Ref handles show whether an object is gone.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

TEST(Destruction, DeferredToEndOfFrameThenHandlesReadUnset) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* parent = engine.CreateNode("Parent");
  Node* child = parent->CreateChild("Child");
  parent->AddComponent<Recorder>(&journal, "p");
  Recorder* childRecorder = child->AddComponent<Recorder>(&journal, "c");
  Ref<Node> parentRef = parent->ref();
  Ref<Recorder> childRef(childRecorder);
  // A first frame gets the start-up hooks out of the way; the clear after it leaves just what
  // destruction writes.
  engine.Tick(0.016f);
  journal.clear();

  Destroy(*parent);
  EXPECT_TRUE(parentRef.IsSet());
  EXPECT_EQ(engine.Find("Parent"), nullptr);
  // The mark alone takes nothing apart: the child is still attached, although the lookup by path
  // already fails.
  EXPECT_EQ(parent->childCount(), 1);

  engine.Tick(0.016f);
  EXPECT_FALSE(parentRef.IsSet());
  EXPECT_FALSE(childRef.IsSet());
  // Hooks go in two rounds over the subtree, parent before child: OnDisable for both, then
  // OnDestroy for both. With one round per node, "p:OnDestroy" would come before "c:OnDisable".
  EXPECT_EQ(journal, (Journal{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST(Destruction, AComponentWhoseNodeGoesBeforeTheFirstFrameNeverStarts) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* parent = engine.CreateNode("Parent");
  parent->CreateChild("Child")->AddComponent<Recorder>(&journal, "c");
  Node* alone = engine.CreateNode("Alone");
  alone->AddComponent<Recorder>(&journal, "a");
  // Awake and OnEnable have already run inside AddComponent on an active node, so they are dropped
  // here to leave the later hooks.
  journal.clear();
  Destroy(*parent);
  Destroy(*alone);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"c:OnDisable", "c:OnDestroy", "a:OnDisable", "a:OnDestroy"})) << "no Start, no Update";
}

TEST(Destruction, AComponentDestroyedBeforeItWokeGetsNoDestroyHook) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* hidden = engine.CreateNode("Hidden");
  // Adding a component to an inactive node does not wake it, which is why the journal stays empty
  // to the end.
  hidden->SetActive(false);
  Recorder* recorder = hidden->AddComponent<Recorder>(&journal, "r");
  Destroy(*recorder);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, Journal{});
  EXPECT_EQ(hidden->GetComponent<Recorder>(), nullptr);
}

TEST(Destruction, PendingNodeIsHiddenFromLookupsButStaysInTheTree) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* root = engine.CreateNode("Root");
  Node* old = root->CreateChild("Item");
  old->AddComponent<Recorder>();
  Destroy(*old);
  Node* replacement = root->CreateChild("Item");

  EXPECT_EQ(root->Find("Item"), replacement) << "a replacement of the same name wins";
  EXPECT_EQ(root->FindDeep("Item"), replacement);
  EXPECT_EQ(engine.Find("Root/Item"), replacement);
  // The search through children skips the pending node, while asking that node directly still
  // finds its Recorder.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(old->GetComponent<Recorder>(), nullptr) << "the pending node still has its components";
  EXPECT_EQ(root->childCount(), 2);
  // The pending node keeps its child index until the end of the frame, so code that walks by index
  // still meets it and has to test isDestroying.
  EXPECT_EQ(root->child(0), old);
  EXPECT_TRUE(old->activeInHierarchy());
  EXPECT_TRUE(old->isDestroying());

  engine.Tick(0.016f);
  EXPECT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->child(0), replacement);
}

// Destroys another node from OnDestroy.
class Chain : public Component {
 public:
  explicit Chain(Node* next) : next_(next) {}

 protected:
  void OnDestroy() override {
    if (Node* n = next_.get()) Destroy(*n);
  }

 private:
  Ref<Node> next_;
};

TEST(Destruction, RequestsMadeByDestroyHooksAreCarriedOutInTheSamePass) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* second = engine.CreateNode("Second");
  Node* first = engine.CreateNode("First");
  // Second is requested from inside the pass that removes First, and one Tick has to clear both.
  // Leaving it for the next frame would keep secondRef set.
  first->AddComponent<Chain>(second);
  Ref<Node> secondRef(second);
  Destroy(*first);
  engine.Tick(0.016f);
  EXPECT_FALSE(secondRef.IsSet());
  EXPECT_EQ(engine.activeScene().rootCount(), 0);
}

TEST(Destruction, BetweenFramesWaitsForTheEndOfTheNextFrame) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* node = engine.CreateNode("N");
  Recorder* recorder = node->AddComponent<Recorder>(&journal, "n");
  engine.Tick(0.016f);
  journal.clear();
  Destroy(*recorder);
  // A repeated request is harmless: the journal below holds one OnDisable and one OnDestroy.
  Destroy(*recorder);
  EXPECT_NE(node->components().size(), 0u);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"n:OnDisable", "n:OnDestroy"})) << "a destroyed component gets no more Update";
  EXPECT_TRUE(node->components().empty());
  EXPECT_NE(engine.Find("N"), nullptr) << "destroying a component leaves its node";
}

TEST(Destruction, NeverAwakenedComponentsGetNoDestroyHooks) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* node = engine.CreateNode("N");
  node->SetActive(false);
  node->AddComponent<Recorder>(&journal, "n");
  Destroy(*node);
  engine.Tick(0.016f);
  EXPECT_TRUE(journal.empty());
}

TEST(Destruction, DestroyHooksMayStillUseTheEngineAtShutdown) {
  // Declared outside the engine's scope so that the handle outlives the engine and can be read
  // afterwards.
  Ref<Node> other;
  {
    Engine engine(VELMORA_SCENE_FIXTURES);
    Node* second = engine.CreateNode("Second");
    engine.CreateNode("First")->AddComponent<Chain>(second);
    other = second->ref();
  }
  EXPECT_FALSE(other.IsSet());
}

TEST(Destruction, EngineShutdownDestroysEverything) {
  Journal journal;
  Ref<Node> kept;
  {
    Engine engine(VELMORA_SCENE_FIXTURES);
    Node* node = engine.CreateNode("Kept");
    node->AddComponent<Recorder>(&journal, "k");
    // A node kept across scene changes still ends with the engine, and its hooks run even though
    // no frame ever did.
    engine.scenes().KeepAcrossScenes(*node);
    kept = node->ref();
  }
  EXPECT_FALSE(kept.IsSet());
  EXPECT_EQ(journal, (Journal{"k:Awake", "k:OnEnable", "k:OnDisable", "k:OnDestroy"}));
}

TEST(Destruction, ReparentingDecidesWhetherAChildGoesWithItsPendingParent) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* doomed = engine.CreateNode("Doomed");
  Node* saved = doomed->CreateChild("Saved");
  Node* joining = engine.CreateNode("Joining");
  Node* shelter = engine.CreateNode("Shelter");
  Destroy(*doomed);
  EXPECT_TRUE(saved->isDestroying());

  // Saved was pending just because its parent was. Moving it out clears that state, and moving
  // Joining in gives it the same state without a Destroy call of its own.
  saved->SetParent(shelter);
  joining->SetParent(doomed);
  EXPECT_FALSE(saved->isDestroying());
  EXPECT_TRUE(joining->isDestroying());
  EXPECT_EQ(engine.Find("Shelter/Saved"), saved);

  Ref<Node> savedRef(saved), joiningRef(joining);
  engine.Tick(0.016f);
  EXPECT_TRUE(savedRef.IsSet());
  EXPECT_FALSE(joiningRef.IsSet());
}

}  // namespace
}  // namespace velmora::platform
