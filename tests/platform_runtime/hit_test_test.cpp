/*
 * Checks which colliders a point query on one layer finds and in what order, topmost first.
 * HitTest builds single boxes and turns the hits of PhysicsWorld2D::OverlapPoint into node names;
 * HitOrder adds a fixed tree of pictures and canvases whose colliders overlap at the origin. The
 * tests then change the tree, sorting orders or active state and query again, so the expected
 * lists show what the order depends on. The remaining tests cover shapes, edges, the size of the
 * result buffer and allocations.
 */
#include <array>

#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/graphic.h"
#include "platform/scene/layers.h"
#include "platform/ui/canvas.h"
#include "runtime_fixture.h"
#include "support/allocation_count.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;
using velmora::testing::AllocationCount;

class HitTest : public RuntimeTest {
 protected:
  PhysicsWorld2D& physics() { return engine_.Service<PhysicsWorld2D>(); }
  // Creates the node without a parent, so among boxes that nothing else tells apart the one made
  // later is on top.
  BoxCollider2D* Box(const char* name, const char* layer, Vec2 at, Vec2 size = {1.0f, 1.0f}) {
    Node* node = engine_.CreateNode(name);
    node->SetLayer(engine_.registry().layers().FromName(layer));
    node->localPosition = Vec3{at.x, at.y, 0.0f};
    auto* box = node->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  // N is the size of the result buffer and so the most names that can come back; the default is
  // the engine's own limit, and a larger N shows the whole order.
  template <std::size_t N = PhysicsWorld2D::kHitBufferSize>
  std::vector<std::string> Names(Vec2 point, std::string_view layer) {
    std::array<Collider2D*, N> hits{};
    // Only the first n entries are hits; the rest of the buffer stays null and must not be read.
    const int n = physics().OverlapPoint(point, layer, hits);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(hits[static_cast<std::size_t>(i)]->node().name());
    return names;
  }
};

// Colliders on layer "Room" that all contain the origin, drawn like a room view under two
// interface canvases:
//   View                      (active scene)
//     Background              picture at sortingOrder -100, collider
//     EventArea
//       Slab                  collider, no picture of its own
//         Object              picture
//       Lamp                  picture at sortingOrder 5, collider
//       Drawer
//         TouchPoint          picture, collider
//       Shelf                 collider, no picture
//   Hud                       canvas, sortingOrder 0
//     Button                  collider
//   Dialog                    canvas, sortingOrder 2
//     Panel                   collider
//       Close                 collider
//   Note                      (kept across scenes) collider, no picture
class HitOrder : public HitTest {
 protected:
  // The helpers return the node they were given, so calls nest from the inside out: a node gets
  // its collider or picture first and may then serve as the parent of the next. Object is made
  // this way under Slab and has a picture but no collider, so it never appears in the results
  // itself.
  HitOrder() {
    Node* view = Make("View", nullptr);
    Collide(Picture(Make("Background", view), -100));
    Node* area = Make("EventArea", view);
    Picture(Make("Object", Collide(Make("Slab", area))), 0);
    Collide(Picture(Make("Lamp", area), 5));
    Collide(Picture(Make("TouchPoint", Make("Drawer", area)), 0));
    Collide(Make("Shelf", area));
    hud_ = MakeCanvas("Hud", 0);
    Collide(Make("Button", hud_), 200.0f);
    dialog_ = MakeCanvas("Dialog", 2);
    Collide(Make("Close", Collide(Make("Panel", dialog_), 300.0f)), 100.0f);
    Node* note = Make("Note", nullptr);
    Collide(note);
    engine_.scenes().KeepAcrossScenes(*note);
    Frames(1);
  }

  Node* Make(const char* name, Node* parent) {
    Node* node = engine_.CreateNode(name, parent);
    // Must be the number behind the layer name "Room", since All() asks for that name.
    node->SetLayer(8);
    return node;
  }
  static Node* Picture(Node* node, int sortingOrder) {
    node->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
    return node;
  }
  // A box of `size` in the node's units: world units, or canvas pixels under a canvas.
  static Node* Collide(Node* node, float size = 2.0f) {
    node->AddComponent<BoxCollider2D>()->size = {size, size};
    return node;
  }
  Node* MakeCanvas(const char* name, int sortingOrder) {
    Node* node = engine_.CreateNode(name);
    node->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return node;
  }
  // Sixteen places are more than the nine colliders of the tree, so nothing is cut off.
  std::vector<std::string> All() { return Names<16>({0.0f, 0.0f}, "Room"); }

  Node* hud_ = nullptr;
  Node* dialog_ = nullptr;
};

using Order = std::vector<std::string>;

TEST_F(HitOrder, TopmostDrawnFirst) {
  // Canvases come before world pictures, the higher sortingOrder first: Button on a canvas of
  // order 0 still beats Lamp at 5. Among the rest Lamp leads and Background at -100 ends; those
  // between rank as order 0, the later in the tree first, which puts the separate root Note before
  // everything left in View. A child comes before its parent, as Close before Panel.
  EXPECT_EQ(All(), (Order{"Close", "Panel", "Button", "Lamp", "Note", "Shelf", "TouchPoint", "Slab", "Background"}));
  EXPECT_EQ(Names({0.0f, 0.0f}, "Room"), (Order{"Close", "Panel", "Button", "Lamp", "Note"}))
      << "a full buffer keeps the topmost";
}

TEST_F(HitOrder, ShowingAgainKeepsThePlace) {
  const Order before = All();
  // Hides in turn a collider without a picture, one with a picture and a whole canvas. If the
  // order came from when a collider was last switched on, each would return in a different place.
  for (const char* path : {"View/EventArea/Slab", "View/Background", "Hud"}) {
    engine_.Find(path)->SetActive(false);
    Frames(1);
    engine_.Find(path)->SetActive(true);
    Frames(1);
    EXPECT_EQ(All(), before) << path << " hidden and shown again";
  }
  Collider2D* slab = engine_.Find("View/EventArea/Slab")->GetComponent<Collider2D>();
  // Off and on with no frame between, so the place must hold without waiting for an update.
  slab->SetEnabled(false);
  slab->SetEnabled(true);
  EXPECT_EQ(All(), before);
}

TEST_F(HitOrder, FollowsChangesOfTreeAndSortingOrder) {
  engine_.Find("View/EventArea/Shelf")->SetAsFirstSibling();
  engine_.Find("View/EventArea/Lamp")->GetComponent<SpriteRenderer>()->sortingOrder = 0;
  // With equal sorting orders only the tree decides: Lamp falls to its place between TouchPoint
  // and Slab, and Shelf, now the first child, goes behind Slab. No frame runs before this query,
  // so it has to see the changes at once.
  EXPECT_EQ(All(), (Order{"Close", "Panel", "Button", "Note", "TouchPoint", "Lamp", "Slab", "Shelf", "Background"}));
  dialog_->GetComponent<Canvas>()->sortingOrder = 0;
  Frames(1);
  EXPECT_EQ(All()[0], "Close") << "equal canvases: the later in tree order is on top";
  dialog_->SetAsFirstSibling();
  Frames(1);
  // Moving the canvas to the front of the tree puts it below Hud, so Close and Panel move together
  // behind Button; the world colliders keep their order.
  EXPECT_EQ(All(), (Order{"Button", "Close", "Panel", "Note", "TouchPoint", "Lamp", "Slab", "Shelf", "Background"}));
}

TEST_F(HitTest, CollidersOfOneNodeKeepTheirComponentOrder) {
  BoxCollider2D* first = Box("Wide", "Room", {0.0f, 0.0f}, {4.0f, 1.0f});
  auto* second = first->node().AddComponent<BoxCollider2D>();
  // Switching the second collider off and on would bring it forward if the latest one enabled won.
  // Within one node the earlier component stays first, unlike siblings, where the later is on top.
  second->SetEnabled(false);
  second->SetEnabled(true);
  std::array<Collider2D*, 2> hits{};
  ASSERT_EQ(physics().OverlapPoint({0.0f, 0.0f}, "Room", hits), 2);
  EXPECT_EQ(hits[0], first);
  EXPECT_EQ(hits[1], second);
}

TEST_F(HitTest, OnlyTheAskedLayerIsFoundFrontFirst) {
  Box("Room", "Room", {0.0f, 0.0f}, {4.0f, 4.0f});
  Box("Popup", "Popup", {0.0f, 0.0f}, {2.0f, 2.0f});
  Box("Button", "UI", {0.0f, 0.0f});
  Box("RoomFront", "Room", {0.5f, 0.0f});
  // RoomFront covers x 0 to 1 and so contains 0.2. Popup and Button contain the point too, but lie
  // on other layers and must not take up places in the result.
  EXPECT_EQ(Names({0.2f, 0.1f}, "Room"), (std::vector<std::string>{"RoomFront", "Room"}));
  EXPECT_EQ(Names({0.2f, 0.1f}, "Popup"), (std::vector<std::string>{"Popup"}));
  EXPECT_EQ(Names({1.5f, 1.5f}, "Popup"), (std::vector<std::string>{}));
  // An unknown layer name gives an empty result, not an error or a search of all layers.
  EXPECT_EQ(Names({0.2f, 0.1f}, "NoSuchLayer"), (std::vector<std::string>{}));
}

TEST_F(HitTest, AtMostFiveHitsTheTopmostWhereverTheyAreFound) {
  for (int i = 0; i < 8; ++i) Box(("Stack" + std::to_string(i)).c_str(), "Puzzle", {0.0f, 0.0f});
  EXPECT_EQ(Names({0.0f, 0.0f}, "Puzzle"),
            (std::vector<std::string>{"Stack7", "Stack6", "Stack5", "Stack4", "Stack3"}));
  // Moves the lowest box to the top. The query must still compare all eight before dropping any:
  // stopping at the first five found could miss the topmost.
  engine_.Find("Stack0")->SetAsLastSibling();
  EXPECT_EQ(Names({0.0f, 0.0f}, "Puzzle"),
            (std::vector<std::string>{"Stack0", "Stack7", "Stack6", "Stack5", "Stack4"}));
  std::array<Collider2D*, 2> small{};
  // The count returned is limited by the buffer passed in, here 2 of 8, so it can be used directly
  // as a loop bound. This call also passes the layer by number instead of by name.
  EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}, engine_.registry().layers().FromName("Puzzle"), small), 2);
}

TEST_F(HitTest, InactiveDisabledAndDestroyedCollidersAreSkipped) {
  BoxCollider2D* hidden = Box("Hidden", "CloseUp", {0.0f, 0.0f});
  BoxCollider2D* disabled = Box("Disabled", "CloseUp", {0.0f, 0.0f});
  BoxCollider2D* destroyed = Box("Destroyed", "CloseUp", {0.0f, 0.0f});
  Box("Live", "CloseUp", {0.0f, 0.0f});
  Node* parent = engine_.CreateNode("Parent");
  // Hidden stays active itself and is switched off only through its parent, so the query has to
  // respect the state of the ancestors.
  hidden->node().SetParent(parent);
  parent->SetActive(false);
  disabled->SetEnabled(false);
  Destroy(destroyed->node());
  Frames(1);
  EXPECT_EQ(Names({0.0f, 0.0f}, "CloseUp"), (std::vector<std::string>{"Live"}));
  parent->SetActive(true);
  disabled->SetEnabled(true);
  // Hidden and Disabled come back beside Live, which makes 3; the destroyed collider does not.
  EXPECT_EQ(Names({0.0f, 0.0f}, "CloseUp").size(), 3u);
}

struct ShapeCase : velmora::testing::NamedCase {
  Vec2 point;
  bool inside;
};

class HitShapes : public HitTest, public ::testing::WithParamInterface<ShapeCase> {};

// A box 2 x 1 with offset (0.5, 0) on a node at (1, 1) turned 90 degrees and scaled 2: in the
// world it covers x 0..2, y 0..4 (centre (1, 2)); a circle of radius 0.5 at (-3, 0) scaled 2.
TEST_P(HitShapes, FollowTheNodeTransform) {
  BoxCollider2D* box = Box("Box", "Room", {1.0f, 1.0f}, {2.0f, 1.0f});
  // The offset turns and scales with the node: (0.5, 0) doubled is (1, 0), turned it is (0, 1),
  // which added to (1, 1) gives the centre (1, 2). Ignoring it would leave the box at y -1 to 3,
  // and the points at y 3.9 and -0.1 would both give the wrong answer.
  box->offset = {0.5f, 0.0f};
  box->node().localRotation = 90.0f;
  box->node().localScale = {2.0f, 2.0f, 1.0f};
  Node* round = engine_.CreateNode("Circle");
  round->SetLayer(engine_.registry().layers().FromName("Room"));
  round->localPosition = {-3.0f, 0.0f, 0.0f};
  round->localScale = {2.0f, 2.0f, 1.0f};
  round->AddComponent<CircleCollider2D>();
  const auto names = Names(GetParam().point, "Room");
  EXPECT_EQ(!names.empty(), GetParam().inside) << GetParam().point.x << ", " << GetParam().point.y;
}

// The circle's world radius is 0.5 * 2 = 1, and (-2, 0) lies exactly on it. The point (-2.2, 0.8)
// is about 1.13 from the centre yet inside the square around the circle, so a test of bounds alone
// would wrongly accept it.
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
  Box("Button", "Room", {0.0f, 0.0f}, {2.0f, 1.0f});
  // The edges lie at x = 1 and -1 and y = 0.5 and -0.5; the last point is a corner, on two edges
  // at once.
  for (const Vec2 edge : {Vec2{1.0f, 0.2f}, Vec2{-1.0f, 0.2f}, Vec2{0.3f, 0.5f}, Vec2{0.3f, -0.5f}, Vec2{1.0f, 0.5f}}) {
    EXPECT_EQ(Names(edge, "Room"), std::vector<std::string>{"Button"}) << edge.x << ", " << edge.y;
  }
  for (const Vec2 outside : {Vec2{1.001f, 0.2f}, Vec2{0.3f, 0.501f}}) {
    EXPECT_TRUE(Names(outside, "Room").empty()) << outside.x << ", " << outside.y;
  }
}

TEST_F(HitTest, TheDefaultLayerIsALayerLikeAnyOther) {
  // A query for Default must neither find nothing nor match every layer, and its colliders must
  // not show up in a query for Room.
  Box("Plain", "Default", {0.0f, 0.0f});
  Box("Room", "Room", {0.0f, 0.0f});
  EXPECT_EQ(Names({0.0f, 0.0f}, "Default"), std::vector<std::string>{"Plain"});
  EXPECT_EQ(Names({0.0f, 0.0f}, "Room"), std::vector<std::string>{"Room"});
}

TEST_F(HitOrder, QueryAllocatesNothing) {
  // Adds boxes on two layers, some with pictures, to the tree of the fixture, so the measured
  // queries have to filter, sort and drop hits.
  for (int i = 0; i < 50; ++i) {
    BoxCollider2D* box = Box(("Object" + std::to_string(i)).c_str(), i % 2 ? "Room" : "CloseUp",
                             {static_cast<float>(i % 7) * 0.3f, 0.0f});
    if (i % 3 == 0) box->node().AddComponent<SpriteRenderer>()->sortingOrder = i % 4;
  }
  std::array<Collider2D*, PhysicsWorld2D::kHitBufferSize> hits{};
  // Taken after all setup and with no query run beforehand, so even the first of the 100 may not
  // allocate.
  const std::size_t before = AllocationCount();
  int total = 0;
  for (int i = 0; i < 100; ++i) total += physics().OverlapPoint({0.6f, 0.1f}, "Room", hits);
  EXPECT_EQ(AllocationCount(), before);
  // Six world colliders of the fixture already contain the point, so each query fills its 5
  // places: 100 * 5 = 500. Without this check, queries that found nothing would pass as well.
  EXPECT_EQ(total, 500);
}

}  // namespace
}  // namespace velmora::platform
