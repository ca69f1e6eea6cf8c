/*
 * Checks the UI from box layout to pointer handling and template loading. The fixture creates one
 * canvas, on which tests place boxes in code or next to which they instantiate a template. Layout
 * tests read the resulting screen rectangles; input tests send taps, drags or queued pointer
 * events at screen points and compare the recorded clicks and handler calls. The design screen is
 * 750 by 1334 with y pointing down from the top, while anchors and anchored positions count y
 * upwards, so the signs differ between a box's position and its rectangle.
 */
#include "platform/audio/sound_source.h"
#include "platform/input/button.h"
#include "platform/input/grid_layout.h"
#include "platform/input/scroll_view.h"
#include "platform/physics/collider2d.h"
#include "platform/input/pointer_event.h"
#include "platform/input/pointer_event_trigger.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"
#include "runtime_fixture.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;

// Remembers the button handlers the test templates bind.
class ClickSink : public Component {
 public:
  // Handler names in order of arrival. A value is appended as text right after the name, as in
  // "OnDown(375, 667)"; a call without one leaves the bare name.
  std::vector<std::string> calls;

 protected:
  void Awake() override {
    // The handlers capture the pointer `name`, which stays valid because it points to a string
    // literal.
    for (const char* name : {"ButtonClickForMenu", "ButtonClickForSelf", "OnDown", "OnDragHand", "OnEndDragHand"}) {
      RegisterHandler(name, [this, name](const Value& v) { calls.push_back(v.IsNone() ? name : std::string(name) + v.ToString()); });
    }
  }
};

class UiTest : public RuntimeTest {
 protected:
  UiTest() {
    // Templates name this component by its text name, so it has to be registered before a test
    // instantiates one.
    engine_.registry().Register<ClickSink>("ClickSink");
    canvasNode_ = engine_.CreateNode("Canvas");
    canvas_ = canvasNode_->AddComponent<Canvas>();
  }

  // Makes a node with a box in one step. `at` is the offset of the pivot from the anchor with y
  // upwards; along a stretched axis `size` is added to the span between the anchors instead of
  // being the full size.
  RectTransform* Box(const char* name, Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 at, Vec2 size) {
    Node* node = engine_.CreateNode(name, parent);
    auto* rect = node->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->sizeDelta = size;
    // The position goes in last, after the anchors that it is an offset from.
    rect->SetAnchoredPosition(at);
    return rect;
  }
  // A centred box at a canvas position with a button that counts its clicks into `clicks`.
  Button* CountingButton(const char* name, Node* parent, Vec2 at, Vec2 size, std::vector<std::string>& clicks) {
    RectTransform* rect = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto* button = rect->node().AddComponent<Button>();
    // The listener holds a reference to `clicks`, so that vector must still exist whenever the
    // button can be clicked.
    button->AddListener([&clicks, name] { clicks.emplace_back(name); });
    return button;
  }

  Node* canvasNode_;
  Canvas* canvas_;
};

// The inputs of one box and the rectangle expected for it, given as left, top, width and height in
// screen pixels.
struct LayoutCase : velmora::testing::NamedCase {
  Vec2 anchorMin, anchorMax, pivot, at, size;
  Rect screen;
};

class UiLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UiLayout, BoxesLandOnTheDesignScreen) {
  const LayoutCase& c = GetParam();
  RectTransform* rect = Box("Box", canvasNode_, c.anchorMin, c.anchorMax, c.pivot, c.at, c.size);
  // No frame has run: the rectangle has to be right as soon as the box is set up.
  const Rect r = rect->screenRect();
  EXPECT_NEAR(r.x, c.screen.x, 1e-2f);
  EXPECT_NEAR(r.y, c.screen.y, 1e-2f);
  EXPECT_NEAR(r.w, c.screen.w, 1e-2f);
  EXPECT_NEAR(r.h, c.screen.h, 1e-2f);
}

// InsetStretch as an example: the size is 750 - 40 = 710 by 1334 - 60 = 1274. The centre moves up
// by 10 from 667 to 657, so the top edge is 657 - 637 = 20 and the left edge is 375 - 355 = 20.
INSTANTIATE_TEST_SUITE_P(
    Table, UiLayout,
    ::testing::Values(LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {325, 617, 100, 100}},
                      LayoutCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 750, 1334}},
                      LayoutCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 50}, {10, 20, 200, 50}},
                      LayoutCase{"FooterStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}, {0, 1234, 750, 100}},
                      LayoutCase{"InsetStretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-40, -60}, {20, 20, 710, 1274}}),
    [](const auto& info) { return std::string(info.param.name); });

// Boxes a template places by their anchors alone, without an anchored position.
TEST_F(UiTest, TemplateBoxesWithoutAnAnchoredPositionSitAtTheirAnchors) {
  Node* root = engine_.Instantiate("AnchoredBoxes");
  ASSERT_NE(root, nullptr) << log_.All();
  const struct {
    const char* path;
    Rect screen;
  } cases[] = {
      {"TopLeft", {0, 0, 200, 50}},
      {"TopLeft/Corner", {190, 40, 20, 20}},  // on the lower right corner of a box pivoted at its top left
      {"Footer", {0, 1234, 750, 100}},
      {"RightEdge", {650, 617, 100, 100}},
      {"Moved", {10, 20, 200, 50}},  // a node position is the offset from the anchor
  };
  for (const auto& c : cases) {
    const auto* rect = root->Find(c.path)->GetComponent<RectTransform>();
    const Rect r = rect->screenRect();
    EXPECT_NEAR(r.x, c.screen.x, 1e-2f) << c.path;
    EXPECT_NEAR(r.y, c.screen.y, 1e-2f) << c.path;
    EXPECT_NEAR(r.w, c.screen.w, 1e-2f) << c.path;
    EXPECT_NEAR(r.h, c.screen.h, 1e-2f) << c.path;
  }
  EXPECT_EQ(root->Find("TopLeft")->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{0, 0}));
  // The anchored y of -20 is 20 pixels below the top edge, which matches the rectangle's y of 20
  // in the table.
  EXPECT_EQ(root->Find("Moved")->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{10, -20}));
}

// A box that starts hidden has been placed by layout passes before it wakes; showing it keeps it
// at its anchor instead of moving it by its anchor once more.
TEST_F(UiTest, ABoxShownLateSitsAtItsAnchor) {
  Node* root = engine_.Instantiate("AnchoredBoxes");
  ASSERT_NE(root, nullptr) << log_.All();
  // These two frames lay out the canvas while LateFooter is still hidden, which is the situation
  // under test.
  Frames(2);
  Node* footer = root->Find("LateFooter");
  footer->SetActive(true);
  Frames(1);
  const Rect r = footer->GetComponent<RectTransform>()->screenRect();
  // The strip is 100 high and sits on the lower edge: 1334 - 100 = 1234.
  EXPECT_NEAR(r.y, 1234.0f, 1e-2f);
  EXPECT_NEAR(r.h, 100.0f, 1e-2f);
  EXPECT_EQ(footer->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{0, 0}));
}

// A panel pulled into a safe area (top 10% cut) keeps its header glued to its new top edge.
TEST_F(UiTest, ChildrenFollowTheirParentsBoxWhenAnchorsChange) {
  RectTransform* panel = Box("Panel", canvasNode_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* header = Box("Header", &panel->node(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
  EXPECT_NEAR(header->screenRect().y, 0.0f, 1e-3f);
  // The panel's top edge drops by a tenth of 1334, which is 133.4 pixels.
  panel->anchorMax = {1.0f, 0.9f};
  // The layout is updated by hand, as this test runs no frames. The header's own fields do not
  // change; its place follows from the panel's.
  canvas_->UpdateLayout();
  EXPECT_NEAR(header->screenRect().y, 133.4f, 1e-2f);
  EXPECT_EQ(header->anchoredPosition(), (Vec2{0, 0}));
}

// The frame's layout pass keeps its lookups of the boxes between frames; a box's change and a
// move to another parent still reach the next frame's layout.
TEST_F(UiTest, TheFramesLayoutFollowsChangedBoxesAndMovedNodes) {
  RectTransform* panel = Box("Panel", canvasNode_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* header = Box("Header", &panel->node(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
  RectTransform* footer = Box("Footer", canvasNode_, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100});
  // Two frames give the layout pass the chance to store its lookups before anything changes.
  Frames(2);
  panel->anchorMax = {1.0f, 0.9f};
  Frames(1);
  EXPECT_NEAR(header->screenRect().y, 133.4f, 1e-2f) << "the parent's anchors changed";
  header->node().SetParent(&footer->node(), false);
  Frames(1);
  EXPECT_NEAR(header->screenRect().y, 1234.0f, 1e-2f) << "moved under the footer, at its top edge";
  EXPECT_NEAR(header->screenRect().w, 750.0f, 1e-2f);
  // The footer is stretched across the canvas, so a width of -100 leaves 750 - 100 = 650. The
  // header is stretched across the footer and must shrink with it.
  footer->sizeDelta = {-100, 100};
  Frames(1);
  EXPECT_NEAR(header->screenRect().w, 650.0f, 1e-2f) << "the new parent resized";
  EXPECT_EQ(header->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(UiTest, ScreenAndLocalPointsRoundTripThroughTurnedAndScaledBoxes) {
  // The centre is at x 375 + 100 = 475 and y 667 - 50 = 617, the point that the checks below start
  // from.
  RectTransform* box = Box("Box", canvasNode_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 40});
  box->node().localRotation = 90.0f;
  box->node().localScale = {2.0f, 1.0f, 1.0f};
  // Turned a quarter: the long side stands upright, doubled to 400 px.
  EXPECT_TRUE(box->ContainsScreenPoint({475 + 10, 617 - 190}));
  // The short side of 40 now lies across, so the box reaches 20 pixels to each side: 10 is inside
  // and 30 is not.
  EXPECT_FALSE(box->ContainsScreenPoint({475 + 30, 617}));
  // 100 pixels above the centre lie along the box's own x axis after the quarter turn, and the
  // scale of 2 halves them to 50.
  const Vec2 local = box->ScreenToLocal({475, 617 - 100});
  EXPECT_NEAR(local.x, 50.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(UiTest, TheTopmostButtonTakesTheClick) {
  std::vector<std::string> clicks;
  CountingButton("Below", canvasNode_, {0, 0}, {200, 200}, clicks);
  // The buttons span x 275 to 475 and x 325 to 525. The taps at 435 fall on both, the tap at 285
  // on the lower one alone.
  Button* above = CountingButton("Above", canvasNode_, {50, 0}, {200, 200}, clicks);
  Tap({375 + 60, 667});
  Tap({375 - 90, 667});
  above->node().SetActive(false);
  Tap({375 + 60, 667});
  above->node().SetActive(true);
  // The first sibling is at the bottom of the stack, so "Below" now wins where the two overlap.
  above->node().SetAsFirstSibling();
  Tap({375 + 60, 667});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below", "Below", "Below"}));
}

TEST_F(UiTest, RaycastTargetsShieldWhatIsBelowAndOthersLetThrough) {
  std::vector<std::string> clicks;
  CountingButton("Button", canvasNode_, {0, 0}, {200, 200}, clicks);
  RectTransform* overlay = Box("Overlay", canvasNode_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // A box without raycastTarget lets the tap through to the button, even though it covers the
  // whole canvas.
  Tap({375, 667});
  overlay->raycastTarget = true;
  // Now the overlay takes the tap and has nothing to do with it, so the count of clicks stays at
  // one.
  Tap({375, 667});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
  EXPECT_EQ(engine_.Service<UiPointerDispatcher>().HitTest({375, 667}), &overlay->node());
}

TEST_F(UiTest, HigherCanvasSortingOrderIsOnTop) {
  std::vector<std::string> clicks;
  Node* front = engine_.CreateNode("FrontCanvas");
  // Both buttons lie under the tap at the centre, and the order of 5 decides in favour of this
  // canvas.
  front->AddComponent<Canvas>()->sortingOrder = 5;
  CountingButton("OnFront", front, {0, 0}, {100, 100}, clicks);
  CountingButton("OnBack", canvasNode_, {0, 0}, {100, 100}, clicks);
  Tap({375, 667});
  EXPECT_EQ(clicks, (std::vector<std::string>{"OnFront"}));
}

TEST_F(UiTest, ClickNeedsTheReleaseOverTheButtonAndNoDrag) {
  std::vector<std::string> clicks;
  CountingButton("Button", canvasNode_, {0, 0}, {200, 200}, clicks);
  auto& queue = engine_.Service<InputQueue>();
  queue.Push({PointerEvent::Kind::Down, {375, 667}, 0});
  // The button ends at x 475 and the release is at 525. Events queued together are handled in
  // order within one frame.
  queue.Push({PointerEvent::Kind::Up, {375 + 150, 667}, 0});
  Frames(1);
  EXPECT_TRUE(clicks.empty()) << "released outside";
  queue.Push({PointerEvent::Kind::Down, {375, 667}, 0});
  // 4 pixels stay under the drag threshold, so the press remains a click.
  queue.Push({PointerEvent::Kind::Move, {375 + 4, 667}, 0});
  queue.Push({PointerEvent::Kind::Up, {375 + 4, 667}, 0});
  Frames(1);
  EXPECT_EQ(clicks.size(), 1u) << "a small wobble is still a click";
  clicks.clear();
  // The drag listener sits on the canvas, not on the button: a listener on a parent is enough to
  // turn the press into a drag.
  auto* trigger = canvasNode_->AddComponent<PointerEventTrigger>();
  trigger->AddListener(UiPointerKind::Drag, [](const UiPointerData&) {});
  // The drag ends at x 435, still over the button, so it must be the drag itself that cancels the
  // click.
  Drag({375, 667}, {375 + 60, 667}, 4);
  EXPECT_TRUE(clicks.empty()) << "a drag started from the button is no click";
}

// Sliding off a button onto another before letting go is how a player takes a press back.
TEST_F(UiTest, APressReleasedOverAnotherBoxClicksNeither) {
  std::vector<std::string> clicks;
  CountingButton("Pressed", canvasNode_, {0, 0}, {200, 200}, clicks);
  // An anchored y of -300 puts this button's centre at 667 + 300 = 967, where the pointer is
  // released.
  CountingButton("Below", canvasNode_, {0, -300}, {200, 200}, clicks);
  auto& queue = engine_.Service<InputQueue>();
  queue.Push({PointerEvent::Kind::Down, {375, 667}, 0});
  queue.Push({PointerEvent::Kind::Up, {375, 967}, 0});
  Frames(1);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, AMoveOfExactlyTheDragThresholdStartsADrag) {
  std::vector<std::string> clicks;
  Button* button = CountingButton("Button", canvasNode_, {0, 0}, {200, 200}, clicks);
  int drags = 0;
  button->node().AddComponent<PointerEventTrigger>()->AddListener(UiPointerKind::BeginDrag,
                                                                    [&drags](const UiPointerData&) { ++drags; });
  auto& queue = engine_.Service<InputQueue>();
  queue.Push({PointerEvent::Kind::Down, {375, 667}, 0});
  // The limit is inclusive. Using the constant keeps the test at the exact edge when the threshold
  // is changed.
  queue.Push({PointerEvent::Kind::Move, {375 + UiPointerDispatcher::kDragThreshold, 667}, 0});
  queue.Push({PointerEvent::Kind::Up, {375 + UiPointerDispatcher::kDragThreshold, 667}, 0});
  Frames(1);
  EXPECT_EQ(drags, 1);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, ADisabledButtonTakesNoPress) {
  std::vector<std::string> clicks;
  Button* button = CountingButton("Button", canvasNode_, {0, 0}, {200, 200}, clicks);
  button->SetEnabled(false);
  // Press is called directly, without a pointer, so the button itself has to refuse and report
  // that with false.
  EXPECT_FALSE(button->Press());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, TemplateButtonsSendTheirHandlerToTheTarget) {
  Node* menu = engine_.Instantiate("MenuPanel");
  ASSERT_NE(menu, nullptr);
  Frames(1);
  // The first tap lands on MenuButton, whose handler goes to the sink on the root. The second
  // lands on SelfButton, which calls the sink on its own node. Two separate sinks show that a call
  // went to the right target and to no other.
  Tap({20 + 100, 40 + 40});
  Tap({375, 667 + 300});
  Tap({700, 1300});  // on the backdrop only
  EXPECT_EQ(menu->GetComponent<ClickSink>()->calls, (std::vector<std::string>{"ButtonClickForMenu"}));
  EXPECT_EQ(menu->Find("SelfButton")->GetComponent<ClickSink>()->calls,
            (std::vector<std::string>{"ButtonClickForSelf"}));
  Button* button = menu->Find("MenuButton")->GetComponent<Button>();
  // A button that is not interactable refuses both the direct call and a tap at the point that
  // worked before.
  button->interactable = false;
  EXPECT_FALSE(button->Press());
  Tap({120, 80});
  EXPECT_EQ(menu->GetComponent<ClickSink>()->calls.size(), 1u);
}

TEST_F(UiTest, TriggerSendsNamedDragHandlersWithThePointer) {
  RectTransform* hand = Box("Hand", canvasNode_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
  auto* sink = canvasNode_->AddComponent<ClickSink>();
  auto* trigger = hand->node().AddComponent<PointerEventTrigger>();
  trigger->onPointerDown = "OnDown";
  trigger->onDrag = "OnDragHand";
  trigger->onEndDrag = "OnEndDragHand";
  // The handlers are looked up on this node, which holds the sink, and not on the hand that is
  // dragged.
  trigger->target = canvasNode_->ref();
  // 40 pixels upwards in two steps give drag calls at y 647 and 627; the end of the drag repeats
  // the last point.
  Drag({375, 667}, {375, 667 - 40}, 2);
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"OnDown(375, 667)", "OnDragHand(375, 647)", "OnDragHand(375, 627)",
                                                   "OnEndDragHand(375, 627)"}));
}

// Every runtime component type and field as templates name them.
TEST_F(UiTest, TemplatesSetEveryRuntimeField) {
  Node* root = engine_.Instantiate("AllParts");
  ASSERT_NE(root, nullptr) << log_.All();
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);

  Node* hand = root->Find("Hand");
  EXPECT_EQ(hand->layer(), 12);
  auto* rect = hand->GetComponent<RectTransform>();
  EXPECT_TRUE(rect->raycastTarget);
  EXPECT_EQ(rect->pivot, (Vec2{0.5f, 0.0f}));
  auto* box = hand->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->size, (Vec2{40, 200}));
  EXPECT_EQ(box->offset, (Vec2{0, 100}));
  auto* trigger = hand->GetComponent<PointerEventTrigger>();
  // Joining the six names lets one comparison check them together. A swapped or empty name changes
  // the text.
  EXPECT_EQ(trigger->onBeginDrag + trigger->onDrag + trigger->onEndDrag + trigger->onPointerDown + trigger->onPointerUp +
                trigger->onClick,
            "OnBeginDragHandOnDragHandOnEndDragHandOnDownOnUpOnTap");
  // The template names its target by reference, and that must resolve to the root of this very
  // instance.
  EXPECT_EQ(trigger->target.get(), root);

  auto* circle = root->Find("Column")->GetComponent<CircleCollider2D>();
  EXPECT_EQ(circle->radius, 30.0f);
  EXPECT_EQ(circle->offset, (Vec2{1, 2}));

  auto* scroll = root->Find("Bar")->GetComponent<ScrollView>();
  // The content must be the node in this instance, compared by pointer.
  EXPECT_EQ(scroll->content.get(), root->Find("Bar/Content"));
  EXPECT_FALSE(scroll->vertical);
  EXPECT_FALSE(scroll->inertia);
  EXPECT_EQ(scroll->decelerationRate, 0.5f);
  EXPECT_NE(root->Find("Bar")->GetComponent<RectClip>(), nullptr);
  auto* grid = root->Find("Bar/Content")->GetComponent<GridLayout>();
  EXPECT_EQ(grid->cellSize, (Vec2{90, 100}));
  EXPECT_EQ(grid->spacing, (Vec2{10, 0}));
  EXPECT_EQ(grid->padding, (Vec2{5, 0}));

  auto* music = root->Find("Music")->GetComponent<SoundSource>();
  EXPECT_EQ(music->clip, "Audio/BGM/bgm_test");
  EXPECT_EQ(music->volume, 0.3f);
  EXPECT_TRUE(music->loop);
  // Nothing calls Play here: the source has to start by itself during this frame.
  Frames(1);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace velmora::platform
