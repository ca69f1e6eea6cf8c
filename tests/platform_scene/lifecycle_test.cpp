/*
 * Drives an engine by hand and checks when component hooks fire and in what order. Most tests hang
 * recorders on nodes, change the tree or a component's enabled state, call Tick, and compare the
 * shared journal with an exact list. Hooks caused by adding, activating or reparenting are
 * expected during that call, while Start, Update and LateUpdate need a Tick. Journals are often
 * cleared between steps so that an expectation covers just the last action.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  // Declared before the engine so that it is destroyed after it; recorders hold a raw pointer to
  // it and may still write while the engine shuts down.
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* a = engine.CreateNode("A");
  a->AddComponent<Recorder>(&journal, "a");
  // No Tick has run yet, so both hooks must have come from inside AddComponent.
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  journal.clear();
  engine.Tick(0.016f);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeDefersAwakeUntilActivated) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* parent = engine.CreateNode("Parent");
  // Switched off before the child exists, so the recorder is added to a node that is already
  // inactive through its parent.
  parent->SetActive(false);
  Node* child = parent->CreateChild("Child");
  child->AddComponent<Recorder>(&journal, "c");
  engine.Tick(0.016f);
  EXPECT_TRUE(journal.empty());
  // The child's own flag stays true; activeInHierarchy is false because of the parent alone.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(journal.back(), "c:OnDisable");
}

TEST(Lifecycle, UpdateRunsInTreeOrderAfterSiblingChange) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* root = engine.CreateNode("Root");
  Node* first = root->CreateChild("First");
  Node* second = root->CreateChild("Second");
  first->AddComponent<Recorder>(&journal, "1");
  second->AddComponent<Recorder>(&journal, "2");
  engine.Tick(0.016f);
  // Drops the Awake, OnEnable and Start entries of the first frame, leaving pure update order to
  // compare.
  journal.clear();
  second->SetAsFirstSibling();
  engine.Tick(0.016f);
  // Update finishes for the whole tree before LateUpdate begins, and both passes follow the new
  // sibling order, not the order of creation.
  EXPECT_EQ(journal, (Journal{"2:Update", "1:Update", "2:LateUpdate", "1:LateUpdate"}));
}

// Adds a component to another node from its own Update, once.
class Spawner : public Component {
 public:
  Spawner(Node* where, Journal* journal) : where_(where), journal_(journal) {}

 protected:
  void Update() override {
    if (done_) return;
    done_ = true;
    // In the test below, where_ is the spawner's own node, so the node gains a component while its
    // components are being updated.
    where_->AddComponent<Recorder>(journal_, "late");
  }

 private:
  Node* where_;
  Journal* journal_;
  bool done_ = false;
};

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* node = engine.CreateNode("N");
  node->AddComponent<Spawner>(node, &journal);
  engine.Tick(0.016f);
  // The newcomer awakes inside AddComponent, but gets neither Start, Update nor LateUpdate in the
  // frame that added it.
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
  journal.clear();
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* node = engine.CreateNode("N");
  Recorder* recorder = node->AddComponent<Recorder>(&journal, "r");
  // The component was enabled when added, so OnEnable has already run; disabling it before the
  // first Tick is what holds Start back.
  recorder->SetEnabled(false);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  journal.clear();
  recorder->SetEnabled(true);
  engine.Tick(0.016f);
  recorder->SetEnabled(false);
  recorder->SetEnabled(true);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnEnable",
                              "r:Update", "r:LateUpdate"}))
      << "Start runs once, however often the component is enabled";
}

TEST(Lifecycle, InstantiatedTemplateAwakensParentsFirstAfterTheWholeBuild) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  testing::RegisterTestComponents(engine.registry());
  Node* lamp = engine.Instantiate("Lamp");
  ASSERT_NE(lamp, nullptr);
  const auto* probe = lamp->GetComponent<testing::Probe>();
  EXPECT_TRUE(probe->buddySetAtAwake);
  EXPECT_TRUE(probe->isActiveAndEnabled());
  const auto* bulb = lamp->Find("Bulb")->GetComponent<Recorder>();
  EXPECT_FALSE(bulb->isActiveAndEnabled()) << "the template disables it";
}

TEST(Lifecycle, SetActiveWalksTheSubtreeInTreeOrder) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* root = engine.CreateNode("Root");
  Node* a = root->CreateChild("A");
  Node* b = root->CreateChild("B");
  // Created after B but placed under A, so the walk is expected to reach it straight after A.
  Node* a1 = a->CreateChild("A1");
  root->AddComponent<Recorder>(&journal, "root");
  a->AddComponent<Recorder>(&journal, "a");
  a1->AddComponent<Recorder>(&journal, "a1");
  b->AddComponent<Recorder>(&journal, "b");
  // Clears B's own flag, which toggling the root must leave alone: B stays silent in both passes
  // below and remains inactive afterwards.
  b->SetActive(false);
  journal.clear();

  root->SetActive(false);
  EXPECT_EQ(journal, (Journal{"root:OnDisable", "a:OnDisable", "a1:OnDisable"})) << "b was already inactive";
  journal.clear();
  root->SetActive(true);
  EXPECT_EQ(journal, (Journal{"root:OnEnable", "a:OnEnable", "a1:OnEnable"}));
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_TRUE(a1->activeInHierarchy());
}

TEST(Lifecycle, ReparentingUnderAnInactiveNodeDisables) {
  Journal journal;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* hidden = engine.CreateNode("Hidden");
  hidden->SetActive(false);
  Node* moving = engine.CreateNode("Moving");
  moving->AddComponent<Recorder>(&journal, "m");
  journal.clear();
  moving->SetParent(hidden);
  EXPECT_EQ(journal, (Journal{"m:OnDisable"}));
  EXPECT_FALSE(moving->activeInHierarchy());
  // A null parent makes the node a root again; with no inactive ancestor left, its component is
  // enabled at once, without a Tick.
  moving->SetParent(nullptr);
  EXPECT_EQ(journal.back(), "m:OnEnable");
  EXPECT_EQ(moving->parent(), nullptr);
}

}  // namespace
}  // namespace velmora::platform
