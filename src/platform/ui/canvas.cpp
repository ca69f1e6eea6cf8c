/*
 * Keeps a canvas's root box at the reference size, scales its node to world units, lists it in the
 * registry while enabled, and converts points between world space and the y-down screen.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {

void Canvas::Awake() {
  rect_ = node().GetComponent<RectTransform>();
  if (rect_ == nullptr) rect_ = node().AddComponent<RectTransform>();
  rect_->sizeDelta = referenceSize;
  node().localScale = Vec3{1.0f / pixelsPerUnit, 1.0f / pixelsPerUnit, 1.0f};
}

void Canvas::OnEnable() {
  if (auto* registry = engine().FindService<CanvasRegistry>()) registry->Add(*this);
}

void Canvas::OnDisable() {
  if (auto* registry = engine().FindService<CanvasRegistry>()) registry->Remove(*this);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const { return LocalToScreen(node().worldMatrix().Inverse().Apply(world)); }

Vec2 Canvas::LocalToScreen(Vec2 local) const {
  const Vec2 size = rect_->size();
  // With a 750 x 1334 box and a centre pivot, local (0, 0) gives (375, 667) and (-375, 667) gives
  // the top-left (0, 0).
  return {local.x + rect_->pivot.x * size.x, size.y - (local.y + rect_->pivot.y * size.y)};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  const Vec2 size = rect_->size();
  const Vec2 local{screen.x - rect_->pivot.x * size.x, size.y - screen.y - rect_->pivot.y * size.y};
  return node().worldMatrix().Apply(local);
}

void Canvas::UpdateLayout() {
  // Copied again so that a changed referenceSize takes effect on the next pass.
  rect_->sizeDelta = referenceSize;
  layout_.Run(node());
}

}  // namespace velmora::platform
