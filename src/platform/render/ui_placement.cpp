/*
 * Answers where a node's interface box lies on the screen, from the Canvas, RectTransform and
 * RectClip components found on it. Nothing is stored: each call asks the components again. A box
 * counts only when its RectTransform has a canvas; otherwise the rect and quad functions give
 * nothing.
 */
#include "platform/render/ui_placement.h"

#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {

bool IsCanvasRoot(const Node& node) { return node.GetComponent<Canvas>() != nullptr; }

bool IsUnderCanvas(const Node& node) { return node.GetComponentInParent<Canvas>() != nullptr; }

std::optional<Rect> UiScreenRect(const Node& node) {
  const auto* rect = node.GetComponent<RectTransform>();
  if (rect == nullptr || rect->canvas() == nullptr) return std::nullopt;
  return rect->screenRect();
}

std::optional<UiQuad> UiScreenQuad(const Node& node) {
  const auto* rect = node.GetComponent<RectTransform>();
  return rect != nullptr ? UiScreenQuad(*rect) : std::nullopt;
}

std::optional<UiQuad> UiScreenQuad(const RectTransform& rect) {
  if (rect.canvas() == nullptr) return std::nullopt;
  // Lower-left, upper-left, upper-right, lower-right on a y-down screen.
  const auto c = rect.ScreenCorners();
  const Vec2 across = c[3] - c[0];
  const Vec2 up = c[1] - c[0];
  UiQuad quad;
  quad.center = (c[0] + c[2]) * 0.5f;
  quad.size = {across.Length(), up.Length()};
  // With y down, a positive angle turns clockwise.
  quad.angle = std::atan2(across.y, across.x) * kRadiansToDegrees;
  // On a y-down screen an unmirrored box has its "up" edge turning anticlockwise from "across".
  quad.mirrored = across.x * up.y - across.y * up.x > 0.0f;
  // The flip alone already reads as 180 degrees; another half turn leaves only the box's real
  // rotation.
  if (quad.mirrored) quad.angle += 180.0f;
  return quad;
}

bool ClipsChildren(const Node& node) {
  return node.GetComponent<RectClip>() != nullptr && node.GetComponent<RectTransform>() != nullptr;
}

int CanvasSortingOrder(const Node& node) {
  const auto* canvas = node.GetComponent<Canvas>();
  return canvas == nullptr ? 0 : canvas->sortingOrder;
}

}  // namespace velmora::platform
