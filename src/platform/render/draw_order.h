#pragma once

namespace velmora::platform {

class CanvasRegistry;
class Node;

// Where a node stands in the renderer's drawing order (docs/engine/sprites.md, "Drawing
// order"), for questions such as which of several nodes a player sees on top.
struct DrawPosition {
  const Node* node = nullptr;
  // The canvas the node is drawn on: its place among the enabled canvases, back to front (the
  // last one when canvases nest); -1 for the world, which is drawn under every canvas.
  int canvas = -1;
  // World nodes: the highest sortingOrder of the node's own enabled world pictures (sprites,
  // labels, particles); 0 for a node without one, which keeps its place in tree order.
  int sortingOrder = 0;
};

DrawPosition DrawPositionOf(const Node& node, const CanvasRegistry& canvases);

// Whether `a` is drawn over `b`: a later canvas over an earlier one and over the world; in the
// world a higher sortingOrder; then the later node in tree order. False for the same node.
bool DrawnOver(const DrawPosition& a, const DrawPosition& b);

}  // namespace velmora::platform
