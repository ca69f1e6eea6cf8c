/*
 * Checks node placement, tree editing, lookups and layer names. The node tests share a fixture
 * with an engine, which GoogleTest builds afresh for each test; the layer tests need no engine and
 * work on a LayerNames object directly. Refused operations are checked twice over where it
 * matters: the state must be unchanged and the log must say why.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;

// Compares with a small tolerance, since chained rotations and scales leave float rounding behind.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class NodeTest : public ::testing::Test {
 protected:
  Engine engine{VELMORA_SCENE_FIXTURES};
};

TEST_F(NodeTest, WorldPlacementComposesParentTransforms) {
  Node* parent = engine.CreateNode("Parent");
  parent->localPosition = {10, 0, 1};
  parent->localRotation = 90;
  parent->localScale = {2, 2, 1};
  Node* child = parent->CreateChild("Child");
  child->localPosition = {1, 0, 2};
  // The child's (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and shifts by (10, 0) to
  // (10, 2). Depth adds up as 1 + 2 = 3.
  ExpectNear(child->worldPosition(), {10, 2, 3});
  EXPECT_FLOAT_EQ(child->worldRotation(), 90.0f);

  child->SetWorldPosition({0, 0, 0});
  ExpectNear(child->worldPosition(), {0, 0, 0});
  // The inverse path: (0, 0, 0) minus the parent's (10, 0, 1) is (-10, 0, -1), turning back by 90
  // degrees gives (0, 10), and halving gives (0, 5) with depth -1.
  ExpectNear(child->localPosition, {0, 5, -1});
}

TEST_F(NodeTest, SetParentKeepsWorldOrLocalPlacement) {
  Node* base = engine.CreateNode("Base");
  base->localPosition = {5, 5, 0};
  base->localScale = {2, 2, 1};
  Node* a = engine.CreateNode("A");
  a->localPosition = {1, 1, 0};
  Node* b = engine.CreateNode("B");
  b->localPosition = {1, 1, 0};

  a->SetParent(base);
  ExpectNear(a->worldPosition(), {1, 1, 0});
  // Keeping the world placement under a parent scaled by 2 means the local scale must shrink from
  // 1 to 0.5.
  ExpectNear(a->localScale, {0.5f, 0.5f, 1});
  // Passing false keeps the local values instead, so the node moves in the world: 5 + 2 * 1 = 7 on
  // both axes.
  b->SetParent(base, false);
  ExpectNear(b->localPosition, {1, 1, 0});
  ExpectNear(b->worldPosition(), {7, 7, 0});
  EXPECT_EQ(base->child(1), b) << "a new child goes last";
}

TEST_F(NodeTest, SetParentUnderATurnedParentKeepsTheWorldAngle) {
  Node* dial = engine.CreateNode("Dial");
  dial->localRotation = 30.0f;
  Node* hand = engine.CreateNode("Hand");
  hand->localRotation = 10.0f;
  hand->localPosition = {1, 0, 0};
  hand->SetParent(dial);
  EXPECT_FLOAT_EQ(hand->worldRotation(), 10.0f);
  // World angle 10 minus the parent's 30 leaves -20 locally.
  EXPECT_FLOAT_EQ(hand->localRotation, -20.0f);
  ExpectNear(hand->worldPosition(), {1, 0, 0});
}

TEST_F(NodeTest, SiblingOrderOperations) {
  Node* root = engine.CreateNode("Root");
  for (const char* name : {"A", "B", "C", "D"}) root->CreateChild(name);
  auto order = [root] {
    std::string names;
    for (Node* c : root->children()) names += c->name();
    return names;
  };
  root->Find("A")->SetAsLastSibling();
  EXPECT_EQ(order(), "BCDA");
  // The index counts after the node is taken out: BCDA without A is BCD, and inserting at 1 gives
  // BACD.
  root->Find("A")->SetSiblingIndex(1);
  EXPECT_EQ(order(), "BACD");
  // Out-of-range indices are clamped: -5 means first, and 99 below means last.
  root->Find("D")->SetSiblingIndex(-5);
  EXPECT_EQ(order(), "DBAC");
  root->Find("D")->SetSiblingIndex(99);
  EXPECT_EQ(order(), "BACD");
  EXPECT_EQ(root->Find("C")->siblingIndex(), 2);
  root->Find("C")->SetAsFirstSibling();
  EXPECT_EQ(order(), "CBAD");
}

TEST_F(NodeTest, FindByPathAndByName) {
  Node* root = engine.CreateNode("Container");
  Node* block = root->CreateChild("MessageBlock");
  Node* message = block->CreateChild("Message");
  // A second node of the same name, placed after the block, so that a search by bare name has to
  // choose between two.
  root->CreateChild("Message");
  struct Case {
    const char* path;
    Node* expected;
  };
  // A path must match step by step from the children down; an empty step, as from a trailing or
  // doubled slash, finds nothing.
  const Case cases[] = {{"MessageBlock/Message", message}, {"MessageBlock", block}, {"Nope", nullptr},
                        {"MessageBlock/", nullptr},          {"", nullptr},           {"MessageBlock//Message", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;
  EXPECT_EQ(root->FindDeep("Message"), message) << "depth first in sibling order";
  // From the engine a path starts with the root's own name, the same form that path() returns.
  EXPECT_EQ(engine.Find("Container/MessageBlock/Message"), message);
  EXPECT_EQ(engine.FindDeep("Message"), message);
  EXPECT_EQ(message->path(), "Container/MessageBlock/Message");
}

TEST(Layers, TheEngineNamesDefaultAndUiOnly) {
  const LayerNames layers;
  EXPECT_EQ(layers.FromName("Default"), kDefaultLayer);
  EXPECT_EQ(layers.FromName("UI"), kUiLayer);
  EXPECT_EQ(kUiLayer, 5);
  EXPECT_EQ(layers.NameOf(kUiLayer), "UI");
  EXPECT_EQ(layers.FromName("MainRoom"), -1) << "the game's layers are the game's to name";
  EXPECT_EQ(layers.FromName(""), -1) << "unnamed slots are not a name";
  // Slot 8 is valid but unnamed, while 32 and -1 lie just outside the slots 0 to 31; the three
  // give the same empty answer.
  EXPECT_EQ(layers.NameOf(8), "");
  EXPECT_EQ(layers.NameOf(32), "");
  EXPECT_EQ(layers.NameOf(-1), "");
}

TEST(Layers, NamingTakesFreeSlotsAndUnusedNamesOnly) {
  LogCapture log;
  LayerNames layers;
  ASSERT_TRUE(layers.Name(8, "Room"));
  struct Case {
    int layer;
    const char* name;
    bool named;
  };
  // The rows run in order against one object. Slot 9 is refused three times and must still be
  // unnamed at the end.
  const Case cases[] = {
      {8, "Room", true},       // the same name again changes nothing
      {9, "Room", false},      // a name belongs to one layer
      {8, "Hall", false},      // a named layer keeps its name
      {5, "Screens", false},   // the engine's layers too
      {0, "Floor", false},
      {9, "UI", false},
      {9, "", false},
      {32, "Beyond", false},
      {-1, "Before", false},
      {31, "Last", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layers.Name(c.layer, c.name), c.named) << c.layer << " " << c.name;
  }
  EXPECT_EQ(layers.FromName("Room"), 8);
  EXPECT_EQ(layers.FromName("Last"), 31);
  EXPECT_EQ(layers.NameOf(9), "");
  EXPECT_EQ(layers.NameOf(kUiLayer), "UI");
  EXPECT_TRUE(log.Contains("layer 8 is already \"Room\""));
}

TEST_F(NodeTest, RefusesToBecomeItsOwnDescendant) {
  LogCapture log;
  Node* root = engine.CreateNode("Root");
  Node* child = root->CreateChild("Child");
  root->SetParent(child);
  // The refused move leaves both links as they were, so no cycle forms.
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(child->parent(), root);
  EXPECT_TRUE(log.Contains("cannot go under itself"));
}

TEST_F(NodeTest, ComponentLookupsAcrossTheTree) {
  Node* root = engine.CreateNode("Root");
  Node* hidden = root->CreateChild("Hidden");
  hidden->SetActive(false);
  // The base type matches any component, so the lookups below differ just by where they search.
  Component* inHidden = hidden->AddComponent<Component>();
  EXPECT_EQ(root->GetComponentInChildren<Component>(), nullptr);
  // The true argument lets the search enter inactive nodes, which the default call above skipped.
  EXPECT_EQ(root->GetComponentInChildren<Component>(true), inHidden);
  Component* own = root->AddComponent<Component>();
  EXPECT_EQ(root->GetComponentInChildren<Component>(), own);
  // The upward search begins at the node itself: the root has a component by now, yet the node's
  // own one is returned.
  EXPECT_EQ(hidden->GetComponentInParent<Component>(), inHidden);
  EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 2u);
  EXPECT_EQ(root->GetComponents<Component>().size(), 1u);
}

}  // namespace
}  // namespace velmora::platform
