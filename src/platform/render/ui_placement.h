#pragma once

#include <optional>

#include "platform/core/math.h"

namespace velmora::platform {

class Node;

// Where the UI layout puts things, for drawing and for tools.
// A node that carries a canvas: its subtree is interface, drawn by the canvas pass.
bool IsCanvasRoot(const Node& node);
// The node or one of its ancestors carries a canvas.
bool IsUnderCanvas(const Node& node);
// The node's UI rectangle on the design screen (origin top-left, y down), or nothing for a node
// without one or outside any canvas.
std::optional<Rect> UiScreenRect(const Node& node);
// The sorting order of the canvas on `node` (0 when it has none).
int CanvasSortingOrder(const Node& node);

}  // namespace velmora::platform
