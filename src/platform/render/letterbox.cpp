/*
 * Fits the design screen into a window and converts points between the two by one scale and one
 * offset, each conversion undoing the other.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {

Vec2 Letterbox::WindowToDesign(Vec2 window) const {
  return {(window.x - viewport.x) / scale, (window.y - viewport.y) / scale};
}

Vec2 Letterbox::DesignToWindow(Vec2 design) const {
  return {viewport.x + design.x * scale, viewport.y + design.y * scale};
}

bool Letterbox::ContainsWindowPoint(Vec2 window) const { return viewport.Contains(window); }

Letterbox FitDesignScreen(Vec2 windowSize, Vec2 designSize) {
  Letterbox box;
  // An empty size keeps scale at 1, so WindowToDesign does not divide by zero.
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || designSize.x <= 0.0f || designSize.y <= 0.0f) {
    box.viewport = {0, 0, designSize.x, designSize.y};
    return box;
  }
  box.scale = std::min(windowSize.x / designSize.x, windowSize.y / designSize.y);
  const float w = designSize.x * box.scale;
  const float h = designSize.y * box.scale;
  // A 400 x 400 design in a 1000 x 500 window gets scale 1.25 and a 500 x 500 viewport at x 250.
  box.viewport = {(windowSize.x - w) * 0.5f, (windowSize.y - h) * 0.5f, w, h};
  return box;
}

Vec2 InitialWindowSize(Vec2 available, Vec2 designSize, float margin) {
  const float fit = std::min(available.x * margin / designSize.x, available.y * margin / designSize.y);
  // Rounds down to eighths: a fit of 0.50625 becomes 4.05, then 4, then 0.5.
  const float scale = std::max(0.25f, std::floor(fit * 8.0f) / 8.0f);
  return {std::round(designSize.x * scale), std::round(designSize.y * scale)};
}

}  // namespace velmora::platform
