/*
 * Tests dragging, coasting, clamping and clipping of a horizontal ScrollView whose content is laid
 * out by a GridLayout. The fixture builds canvas, view, content and 20 button cells, and runs one
 * frame so that the layout is in place before a test begins. Tests then send pointer events
 * through the input queue and read the content's anchored position, or the list of clicked cell
 * numbers. Content x is 0 at the start of the row and goes negative as later cells come into view.
 */
#include <cmath>

#include "platform/input/button.h"
#include "platform/input/grid_layout.h"
#include "platform/input/pointer_event.h"
#include "platform/input/scroll_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"
#include "runtime_fixture.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;

// A 500 x 100 view in the middle of the screen over a row of 20 cells, 90 wide with 10 between.
class ScrollViewTest : public RuntimeTest {
 protected:
  ScrollViewTest() {
    Node* canvasNode = engine_.CreateNode("Canvas");
    canvasNode->AddComponent<Canvas>();
    Node* view = engine_.CreateNode("View", canvasNode);
    view->AddComponent<RectTransform>()->sizeDelta = {500, 100};
    view->AddComponent<RectClip>();
    scroll_ = view->AddComponent<ScrollView>();
    scroll_->vertical = false;
    Node* content = engine_.CreateNode("Content", view);
    content_ = content->AddComponent<RectTransform>();
    // Anchor and pivot both sit at the left middle, so x = 0 puts the content's left edge on the
    // view's left edge, at screen x 125.
    content_->anchorMin = content_->anchorMax = {0.0f, 0.5f};
    content_->pivot = {0.0f, 0.5f};
    for (int i = 0; i < 20; ++i) {
      Node* cell = engine_.CreateNode("Cell" + std::to_string(i), content);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<Button>()->AddListener([this, i] { clicked_.push_back(i); });
    }
    grid_ = content->AddComponent<GridLayout>();
    grid_->cellSize = {90, 100};
    grid_->spacing = {10, 0};
    scroll_->content = content->ref();
    Frames(1);
  }

  void Drag(float fromX, float toX, int steps) { RuntimeTest::Drag({fromX, 667}, {toX, 667}, steps); }
  // Gives the centre of a cell's place while the content is at x = 0: index 2 is 125 + 200 + 45 =
  // 370. Once the content has scrolled, another cell lies there.
  void TapCell(int index) { Tap({125.0f + static_cast<float>(index) * 100.0f + 45.0f, 667.0f}); }

  ScrollView* scroll_;
  RectTransform* content_;
  GridLayout* grid_;
  std::vector<int> clicked_;
};

TEST_F(ScrollViewTest, GridPlacesCellsAndSizesTheContent) {
  // 20 cells of 90 and 19 gaps of 10 make 1990; there is no gap after the last cell.
  EXPECT_EQ(content_->sizeDelta, (Vec2{1990, 100}));
  EXPECT_EQ(grid_->pitchX(), 100.0f);
  const Rect third = content_->node().child(2)->GetComponent<RectTransform>()->screenRect();
  EXPECT_NEAR(third.x, 125.0f + 200.0f, 1e-3f);
  EXPECT_NEAR(third.y, 617.0f, 1e-3f);
  EXPECT_NEAR(third.w, 90.0f, 1e-3f);
}

TEST_F(ScrollViewTest, GridWrapsRowsWithColumns) {
  grid_->columns = 6;
  grid_->Arrange();
  // 20 cells in 6 columns need 4 rows: the width is 6 * 90 + 5 * 10 = 590, the height 4 * 100.
  EXPECT_EQ(content_->sizeDelta, (Vec2{590, 400}));
  const Vec2 cell13 = content_->node().child(13)->GetComponent<RectTransform>()->anchoredPosition();
  // Cell 13 is 13 % 6 = 1 across and 13 / 6 = 2 down. The position is that of the cell's centre,
  // and y falls as rows go down.
  EXPECT_EQ(cell13, (Vec2{100 + 45, -(200 + 50)})) << "column 1, row 2";
}

TEST_F(ScrollViewTest, DragMovesTheContentWithThePointerThenCoasts) {
  scroll_->inertia = true;
  auto& queue = engine_.Service<InputQueue>();
  queue.Push({PointerEvent::Kind::Down, {500, 667}, 0});
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    queue.Push({PointerEvent::Kind::Move, {500.0f - 50.0f * i, 667}, 0});
    Frames(1);
  }
  // Five moves of 50 carry the content the full 250, with no distance lost at the start of the
  // drag.
  EXPECT_NEAR(content_->anchoredPosition().x, -250.0f, 1e-3f);
  queue.Push({PointerEvent::Kind::Up, {250, 667}, 0});
  Frames(10);
  const float coasted = content_->anchoredPosition().x;
  EXPECT_LT(coasted, -300.0f);
  scroll_->StopMovement();
  Frames(10);
  EXPECT_EQ(content_->anchoredPosition().x, coasted);
}

// The rate is per second: how far the content coasts does not depend on the frame rate.
TEST_F(ScrollViewTest, CoastingSlowsByTheRatePerSecond) {
  scroll_->inertia = true;
  // The pointer goes 12 units a frame, or 720 a second. Even half a second at that speed is 360,
  // so the content stays well short of its end at -1490 and no edge disturbs the measured
  // slowdown.
  Drag(500, 440, 5);
  const float released = scroll_->velocity().x;
  ASSERT_LT(released, -300.0f);
  Frames(30);
  // 30 frames are half a second, so the expected ratio is the square root of the rate.
  EXPECT_NEAR(scroll_->velocity().x / released, std::pow(scroll_->decelerationRate, 30.0f / 60.0f), 0.02f);
}

// Content shorter than the view stays at its start (the left for a row of cells), wherever it is
// dragged.
TEST_F(ScrollViewTest, ShortContentKeepsToItsStart) {
  // Inactive cells take no room in the grid: three are left, 3 * 90 + 2 * 10 = 290, which is less
  // than the view's 500.
  for (int i = 3; i < 20; ++i) content_->node().child(i)->SetActive(false);
  grid_->Arrange();
  ASSERT_EQ(content_->sizeDelta.x, 290.0f);
  scroll_->inertia = false;
  Drag(300, 400, 3);
  EXPECT_EQ(content_->anchoredPosition().x, 0.0f);
  Drag(400, 200, 3);
  EXPECT_EQ(content_->anchoredPosition().x, 0.0f);
}

TEST_F(ScrollViewTest, ADisabledClipLetsTapsThroughBeyondItsBox) {
  content_->node().parent()->GetComponent<RectClip>()->SetEnabled(false);
  TapCell(7);
  EXPECT_EQ(clicked_, std::vector<int>{7});
}

TEST_F(ScrollViewTest, ContentStaysWithinTheView) {
  scroll_->inertia = false;
  Drag(300, 600, 3);
  EXPECT_EQ(content_->anchoredPosition().x, 0.0f);
  // Six drags of 450 ask for 2700, but the content stops when its right end meets the view's: 500
  // - 1990 = -1490.
  for (int i = 0; i < 6; ++i) Drag(600, 150, 3);
  EXPECT_NEAR(content_->anchoredPosition().x, -1490.0f, 1e-3f);
}

TEST_F(ScrollViewTest, OnlyVisibleCellsTakeTaps) {
  TapCell(2);
  TapCell(7);  // beyond the view's right edge: clipped
  // Cell 7 now spans 125 - 500 + 700 = 325 to 415, which covers the tap at 370.
  content_->SetAnchoredPosition({-500, 0});
  TapCell(2);  // now cell 7 sits there
  EXPECT_EQ(clicked_, (std::vector<int>{2, 7}));
}

TEST_F(ScrollViewTest, DraggingOverCellsClicksNone) {
  // The press lands on cell 1 (225 to 315). The content follows the pointer, so the release at 200
  // is over the same cell, now at 125 to 215, and still must not click it.
  Drag(300, 200, 4);
  EXPECT_TRUE(clicked_.empty());
}

}  // namespace
}  // namespace velmora::platform
