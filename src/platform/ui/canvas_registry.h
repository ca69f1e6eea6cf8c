#pragma once

#include <vector>

#include "platform/engine/engine.h"

namespace velmora::platform {

class Canvas;

// The enabled canvases of the engine, for the layout pass, pointer hits and the renderer.
// Runs every canvas's layout in FramePhase::Late.
class CanvasRegistry : public FrameSystem {
 public:
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Back to front: ascending sortingOrder, equal orders in tree order. Sorted again when a
  // canvas is added and after every layout pass, so a change of sortingOrder or of the tree
  // counts from the next pass.
  const std::vector<Canvas*>& canvases() const;

  // Brings every canvas's layout up to date now (the frame's pass runs in FramePhase::Late).
  void UpdateLayouts();
  void Tick(Engine&) override { UpdateLayouts(); }

 private:
  mutable std::vector<Canvas*> canvases_;
  mutable bool sorted_ = true;
};

}  // namespace velmora::platform
