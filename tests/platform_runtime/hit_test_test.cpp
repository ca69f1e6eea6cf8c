#include <array>

#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/layers.h"
#include "runtime_fixture.h"
#include "support/allocation_count.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;
using velmora::testing::AllocationCount;

class HitTest : public RuntimeTest {
 protected:
  PhysicsWorld2D& physics() { return engine_.Service<PhysicsWorld2D>(); }
  BoxCollider2D* Box(const char* name, const char* layer, Vec2 at, Vec2 size = {1.0f, 1.0f}) {
    Node* node = engine_.CreateNode(name);
    node->SetLayer(LayerFromName(layer));
    node->localPosition = Vec3{at.x, at.y, 0.0f};
    auto* box = node->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  std::vector<std::string> Names(Vec2 point, std::string_view layer) {
    std::array<Collider2D*, PhysicsWorld2D::kHitBufferSize> hits{};
    const int n = physics().OverlapPoint(point, layer, hits);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(hits[static_cast<std::size_t>(i)]->node().name());
    return names;
  }
};

TEST_F(HitTest, OnlyTheAskedLayerIsFoundFrontFirst) {
  Box("Room", "MainRoom", {0.0f, 0.0f}, {4.0f, 4.0f});
  Box("Popup", "ItemPopup", {0.0f, 0.0f}, {2.0f, 2.0f});
  Box("Button", "UI", {0.0f, 0.0f});
  Box("RoomFront", "MainRoom", {0.5f, 0.0f});
  EXPECT_EQ(Names({0.2f, 0.1f}, "MainRoom"), (std::vector<std::string>{"RoomFront", "Room"}));
  EXPECT_EQ(Names({0.2f, 0.1f}, "ItemPopup"), (std::vector<std::string>{"Popup"}));
  EXPECT_EQ(Names({1.5f, 1.5f}, "ItemPopup"), (std::vector<std::string>{}));
  EXPECT_EQ(Names({0.2f, 0.1f}, "NoSuchLayer"), (std::vector<std::string>{}));
}

TEST_F(HitTest, AtMostFiveHits) {
  for (int i = 0; i < 8; ++i) Box(("Stack" + std::to_string(i)).c_str(), "GimmickPopup", {0.0f, 0.0f});
  EXPECT_EQ(Names({0.0f, 0.0f}, "GimmickPopup"),
            (std::vector<std::string>{"Stack7", "Stack6", "Stack5", "Stack4", "Stack3"}));
  std::array<Collider2D*, 2> small{};
  EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}, LayerFromName("GimmickPopup"), small), 2);
}

TEST_F(HitTest, InactiveDisabledAndDestroyedCollidersAreSkipped) {
  BoxCollider2D* hidden = Box("Hidden", "SubRoom", {0.0f, 0.0f});
  BoxCollider2D* disabled = Box("Disabled", "SubRoom", {0.0f, 0.0f});
  BoxCollider2D* destroyed = Box("Destroyed", "SubRoom", {0.0f, 0.0f});
  Box("Live", "SubRoom", {0.0f, 0.0f});
  Node* parent = engine_.CreateNode("Parent");
  hidden->node().SetParent(parent);
  parent->SetActive(false);
  disabled->SetEnabled(false);
  Destroy(destroyed->node());
  Frames(1);
  EXPECT_EQ(Names({0.0f, 0.0f}, "SubRoom"), (std::vector<std::string>{"Live"}));
  parent->SetActive(true);
  disabled->SetEnabled(true);
  EXPECT_EQ(Names({0.0f, 0.0f}, "SubRoom").size(), 3u);
}

struct ShapeCase {
  const char* name;
  Vec2 point;
  bool inside;
};

class HitShapes : public HitTest, public ::testing::WithParamInterface<ShapeCase> {};

// A box 2 x 1 with offset (0.5, 0) on a node at (1, 1) turned 90 degrees and scaled 2: in the
// world it covers x 0..2, y 0..4 (centre (1, 2)); a circle of radius 0.5 at (-3, 0) scaled 2.
TEST_P(HitShapes, FollowTheNodeTransform) {
  BoxCollider2D* box = Box("Box", "MainRoom", {1.0f, 1.0f}, {2.0f, 1.0f});
  box->offset = {0.5f, 0.0f};
  box->node().localRotation = 90.0f;
  box->node().localScale = {2.0f, 2.0f, 1.0f};
  Node* round = engine_.CreateNode("Circle");
  round->SetLayer(LayerFromName("MainRoom"));
  round->localPosition = {-3.0f, 0.0f, 0.0f};
  round->localScale = {2.0f, 2.0f, 1.0f};
  round->AddComponent<CircleCollider2D>();
  const auto names = Names(GetParam().point, "MainRoom");
  EXPECT_EQ(!names.empty(), GetParam().inside) << GetParam().point.x << ", " << GetParam().point.y;
}

INSTANTIATE_TEST_SUITE_P(Table, HitShapes,
                         ::testing::Values(ShapeCase{"BoxCentre", {1.0f, 2.0f}, true},
                                           ShapeCase{"BoxNearTop", {1.0f, 3.9f}, true},
                                           ShapeCase{"AboveBox", {1.0f, 4.1f}, false},
                                           ShapeCase{"BoxLeftEdgeInside", {0.05f, 3.0f}, true},
                                           ShapeCase{"LeftOfBox", {-0.05f, 3.0f}, false},
                                           ShapeCase{"BelowBoxOffset", {1.0f, -0.1f}, false},
                                           ShapeCase{"CircleRim", {-3.0f, 0.95f}, true},
                                           ShapeCase{"CircleRimExactly", {-2.0f, 0.0f}, true},
                                           ShapeCase{"OutsideCircle", {-2.2f, 0.8f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every edge of a box belongs to it: a tap exactly on a button's border hits the button. The box
// sits at the origin unturned, so the edges are exact numbers.
TEST_F(HitTest, AllFourEdgesOfABoxAreInside) {
  Box("Button", "MainRoom", {0.0f, 0.0f}, {2.0f, 1.0f});
  for (const Vec2 edge : {Vec2{1.0f, 0.2f}, Vec2{-1.0f, 0.2f}, Vec2{0.3f, 0.5f}, Vec2{0.3f, -0.5f}, Vec2{1.0f, 0.5f}}) {
    EXPECT_EQ(Names(edge, "MainRoom"), std::vector<std::string>{"Button"}) << edge.x << ", " << edge.y;
  }
  for (const Vec2 outside : {Vec2{1.001f, 0.2f}, Vec2{0.3f, 0.501f}}) {
    EXPECT_TRUE(Names(outside, "MainRoom").empty()) << outside.x << ", " << outside.y;
  }
}

TEST_F(HitTest, TheDefaultLayerIsALayerLikeAnyOther) {
  Box("Plain", "Default", {0.0f, 0.0f});
  Box("Room", "MainRoom", {0.0f, 0.0f});
  EXPECT_EQ(Names({0.0f, 0.0f}, "Default"), std::vector<std::string>{"Plain"});
  EXPECT_EQ(Names({0.0f, 0.0f}, "MainRoom"), std::vector<std::string>{"Room"});
}

TEST_F(HitTest, QueryAllocatesNothing) {
  for (int i = 0; i < 50; ++i) Box(("Object" + std::to_string(i)).c_str(), i % 2 ? "MainRoom" : "SubRoom",
                                   {static_cast<float>(i % 7) * 0.3f, 0.0f});
  std::array<Collider2D*, PhysicsWorld2D::kHitBufferSize> hits{};
  const std::size_t before = AllocationCount();
  int total = 0;
  for (int i = 0; i < 100; ++i) total += physics().OverlapPoint({0.6f, 0.1f}, "MainRoom", hits);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(total, 500);
}

}  // namespace
}  // namespace velmora::platform
