#include "platform/ui/canvas_registry.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/scene/tree_order.h"
#include "platform/ui/canvas.h"

namespace velmora::platform {

void CanvasRegistry::Add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
  canvases_.push_back(&canvas);
  sorted_ = false;
}

void CanvasRegistry::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

const std::vector<Canvas*>& CanvasRegistry::canvases() const {
  if (!sorted_) {
    const auto byOrder = [](const Canvas* a, const Canvas* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return ComesBeforeInTree(a->node(), b->node());
    };
    // Checked first: the sort itself takes a buffer, and the order rarely changes. Sorting is
    // stable, so canvases of one node keep the order they were enabled in.
    if (!std::is_sorted(canvases_.begin(), canvases_.end(), byOrder)) {
      std::stable_sort(canvases_.begin(), canvases_.end(), byOrder);
    }
    sorted_ = true;
  }
  return canvases_;
}

void CanvasRegistry::UpdateLayouts() {
  // sortingOrder is a plain field that may change at any time.
  sorted_ = false;
  for (Canvas* canvas : canvases()) canvas->UpdateLayout();
}

}  // namespace velmora::platform
