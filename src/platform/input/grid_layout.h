#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/layout_group.h"

namespace velmora::platform {

class RectTransform;

// Places the active children that have a RectTransform in a grid of equal cells, filled row by
// row from the top-left corner of this node's box: cell i sits in column i % columns and row
// i / columns (`columns` 0: one row). Children are anchored to the top-left corner and sized
// to cellSize. With fitContent the node's own sizeDelta becomes the size of the grid, so a
// scroll view's content grows with its cells.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing;
  int columns = 0;
  Vec2 padding;  // left and top
  bool fitContent = true;

  // The distance from one cell to the next along a row.
  float pitchX() const { return cellSize.x + spacing.x; }
  void Arrange() override;

 protected:
  void Awake() override { Arrange(); }

 private:
  std::vector<RectTransform*> cells_;  // reused by every pass
};

}  // namespace velmora::platform
