/*
 * Awake finds the node's RectTransform and hands it, with the pixel sizes from AppServices, to
 * FitAnchorsInto, which turns those pixels into anchor fractions and clamps both anchors between
 * them.
 */
#include "effects/safe_area_bounds.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/services/app_services.h"

namespace velmora {

using platform::Rect;
using platform::Vec2;

void FitAnchorsInto(platform::RectTransform& rect, Rect safeArea, Vec2 screenSize) {
  // Written as a negated > so that NaN is turned away along with zero and negative sizes, before
  // the divisions below.
  if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return;
  const Vec2 low{safeArea.x / screenSize.x, safeArea.y / screenSize.y};
  const Vec2 high{(safeArea.x + safeArea.w) / screenSize.x, (safeArea.y + safeArea.h) / screenSize.y};
  const auto limit = [&](Vec2 anchor) {
    // std::clamp needs a low bound no greater than the high one, hence the max. On a screen 1000
    // wide with x = 100 and w = 800, an anchor of 0 becomes 0.1 and one of 0.5 stays.
    return Vec2{std::clamp(anchor.x, low.x, std::max(low.x, high.x)), std::clamp(anchor.y, low.y, std::max(low.y, high.y))};
  };
  rect.anchorMin = limit(rect.anchorMin);
  rect.anchorMax = limit(rect.anchorMax);
  rect.ApplyLayout();
}

void SafeAreaBounds::Awake() {
  target = node().GetComponent<platform::RectTransform>();
  ApplySafeArea();
}

void SafeAreaBounds::ApplySafeArea() {
  platform::RectTransform* rect = target.get();
  if (rect == nullptr) {
    platform::LogWarning("SafeAreaBounds on \"" + node().name() + "\": the node has no RectTransform; nothing to fit");
    return;
  }
  const auto& app = engine().Service<platform::AppServices>();
  FitAnchorsInto(*rect, app.safeArea(), app.screenSize());
}

}  // namespace velmora
