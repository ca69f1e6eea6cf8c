#include "platform/ui/canvas.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {
namespace {

void LayOut(Node& node) {
  if (auto* rect = node.GetComponent<RectTransform>()) rect->ApplyLayout();
  for (const auto& component : node.components()) {
    if (auto* group = dynamic_cast<LayoutGroup*>(component.get()); group != nullptr && group->enabled()) {
      group->Arrange();
    }
  }
  for (int i = 0; i < node.childCount(); ++i) LayOut(*node.child(i));
}

}  // namespace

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

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  const Vec2 local = node().worldMatrix().Inverse().Apply(world);
  const Vec2 size = rect_->size();
  return {local.x + rect_->pivot.x * size.x, size.y - (local.y + rect_->pivot.y * size.y)};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  const Vec2 size = rect_->size();
  const Vec2 local{screen.x - rect_->pivot.x * size.x, size.y - screen.y - rect_->pivot.y * size.y};
  return node().worldMatrix().Apply(local);
}

void Canvas::UpdateLayout() {
  rect_->sizeDelta = referenceSize;
  LayOut(node());
}

}  // namespace velmora::platform
