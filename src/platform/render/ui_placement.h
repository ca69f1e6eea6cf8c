#pragma once

#include <optional>

#include "platform/core/math.h"

namespace velmora::platform {

class Node;
class RectTransform;

// Where the UI layout puts things, for drawing and for tools.

// A node's UI box on the design screen (origin top-left, y down) as a turned rectangle.
struct UiQuad {
  Vec2 center;
  Vec2 size;
  float angle = 0.0f;  // degrees clockwise on the screen
  bool mirrored = false;
};

// A node that carries a canvas: its subtree is interface, drawn by the canvas pass.
bool IsCanvasRoot(const Node& node);
// The node or one of its ancestors carries a canvas.
bool IsUnderCanvas(const Node& node);
// The bounds of the node's UI box on the screen, or nothing for a node without one or outside
// any canvas.
std::optional<Rect> UiScreenRect(const Node& node);
std::optional<UiQuad> UiScreenQuad(const Node& node);
// The same for the node's box, when the caller holds it.
std::optional<UiQuad> UiScreenQuad(const RectTransform& rect);
// The node cuts the drawing of its descendants to its box (a scroll view's viewport).
bool ClipsChildren(const Node& node);
// The sorting order of the canvas on `node` (0 when it has none).
int CanvasSortingOrder(const Node& node);

}  // namespace velmora::platform
