/*
 * Compares the wanted area with the last applied one every frame and rewrites the panel's anchors
 * only when they differ, so a steady screen costs no layout.
 */
#include "effects/set_canvas_bounds.h"

#include "platform/engine/engine.h"
#include "platform/services/app_services.h"

namespace velmora {

using platform::Rect;

Rect SetCanvasBounds::GetSafeArea() const {
  const platform::Vec2 screen = engine().Service<platform::AppServices>().screenSize();
  return Rect{0.0f, 0.0f, screen.x, screen.y};
}

void SetCanvasBounds::ApplySafeArea(Rect area) {
  const platform::Vec2 screen = engine().Service<platform::AppServices>().screenSize();
  platform::RectTransform* rect = panel.get();
  if (rect != nullptr && screen.x > 0.0f && screen.y > 0.0f) {
    rect->anchorMin = {area.x / screen.x, area.y / screen.y};
    rect->anchorMax = {(area.x + area.w) / screen.x, (area.y + area.h) / screen.y};
    rect->ApplyLayout();
  }
  // Recorded even when there is no panel or the screen has no size, so the same area is not tried
  // again on the next frame.
  lastSafeArea = area;
}

void SetCanvasBounds::Update() {
  const Rect area = GetSafeArea();
  if (area != lastSafeArea) ApplySafeArea(area);
}

}  // namespace velmora
