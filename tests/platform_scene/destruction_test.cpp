#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "recording_component.h"

namespace velmora::platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

TEST(Destruction, DeferredToEndOfFrameThenHandlesReadUnset) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  Journal journal;
  Node* parent = engine.CreateNode("Parent");
  Node* child = parent->CreateChild("Child");
  parent->AddComponent<Recorder>(&journal, "p");
  Recorder* childRecorder = child->AddComponent<Recorder>(&journal, "c");
  Ref<Node> parentRef = parent->ref();
  Ref<Recorder> childRef(childRecorder);
  engine.Tick(0.016f);
  journal.clear();

  Destroy(*parent);
  EXPECT_TRUE(parentRef.IsSet());
  EXPECT_EQ(engine.Find("Parent"), nullptr);
  EXPECT_EQ(parent->childCount(), 1);

  engine.Tick(0.016f);
  EXPECT_FALSE(parentRef.IsSet());
  EXPECT_FALSE(childRef.IsSet());
  EXPECT_EQ(journal, (Journal{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

}  // namespace
}  // namespace velmora::platform
