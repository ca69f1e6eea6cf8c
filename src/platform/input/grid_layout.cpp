/*
 * Lays out a node's children as a grid in one pass: it collects the eligible children, resizes the
 * node if asked to, then writes each child's anchors, size and position.
 */
#include "platform/input/grid_layout.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {

void GridLayout::Arrange() {
  std::vector<RectTransform*>& cells = cells_;
  cells.clear();
  for (int i = 0; i < node().childCount(); ++i) {
    Node* child = node().child(i);
    if (!child->activeSelf() || child->isDestroying()) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
  }
  const int count = static_cast<int>(cells.size());
  // Size first: the cells hang from this box's top-left corner, which moves with its size.
  if (RectTransform* own = fitContent ? node().GetComponent<RectTransform>() : nullptr) {
    const int usedColumns = columns > 0 ? std::min(count, columns) : count;
    // Rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int usedRows = columns > 0 ? (count + columns - 1) / columns : (count > 0 ? 1 : 0);
    const auto span = [](int n, float cell, float gap) {
      // n cells have n - 1 gaps between them; without the zero case an empty grid would measure
      // minus one gap.
      return n == 0 ? 0.0f : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap;
    };
    own->sizeDelta = {padding.x + span(usedColumns, cellSize.x, spacing.x),
                      padding.y + span(usedRows, cellSize.y, spacing.y)};
  }
  for (int index = 0; index < count; ++index) {
    RectTransform* rect = cells[static_cast<std::size_t>(index)];
    const int column = columns > 0 ? index % columns : index;
    const int row = columns > 0 ? index / columns : 0;
    rect->anchorMin = rect->anchorMax = Vec2{0.0f, 1.0f};
    rect->sizeDelta = cellSize;
    // Anchored y points up, so lower rows get more negative values. The pivot terms shift from the
    // cell's corner to the child's pivot: with 100 x 100 cells, no padding and a centred pivot,
    // cell 0 goes to (50, -50).
    rect->SetAnchoredPosition(
        {padding.x + static_cast<float>(column) * pitchX() + rect->pivot.x * cellSize.x,
         -(padding.y + static_cast<float>(row) * (cellSize.y + spacing.y) + (1.0f - rect->pivot.y) * cellSize.y)});
  }
}

}  // namespace velmora::platform
