#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "recording_component.h"

namespace velmora::platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Journal journal;
  Node* a = engine.CreateNode("A");
  a->AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  journal.clear();
  engine.Tick(0.016f);
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeDefersAwakeUntilActivated) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Journal journal;
  Node* parent = engine.CreateNode("Parent");
  parent->SetActive(false);
  Node* child = parent->CreateChild("Child");
  child->AddComponent<Recorder>(&journal, "c");
  engine.Tick(0.016f);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(journal.back(), "c:OnDisable");
}

TEST(Lifecycle, UpdateRunsInTreeOrderAfterSiblingChange) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Journal journal;
  Node* root = engine.CreateNode("Root");
  Node* first = root->CreateChild("First");
  Node* second = root->CreateChild("Second");
  first->AddComponent<Recorder>(&journal, "1");
  second->AddComponent<Recorder>(&journal, "2");
  engine.Tick(0.016f);
  journal.clear();
  second->SetAsFirstSibling();
  engine.Tick(0.016f);
  EXPECT_EQ(journal, (Journal{"2:Update", "1:Update", "2:LateUpdate", "1:LateUpdate"}));
}

}  // namespace
}  // namespace velmora::platform
