#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

// Keeps a UI panel inside the part of the screen where nothing is cut off (a phone's notch,
// rounded corners): when the panel is created its anchors are pulled into the safe area. A panel
// anchored inside the safe area already is left as it is. It runs once; a later change of the
// safe area is not followed.
class SafeAreaBounds : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> target;

  void ApplySafeArea();

 protected:
  void Awake() override;
};

// The anchors of `rect` limited to the safe area `safeArea` of a screen of `screenSize` pixels
// (both measured like anchors: origin at the lower left, y up).
void FitAnchorsInto(platform::RectTransform& rect, platform::Rect safeArea, platform::Vec2 screenSize);

}  // namespace velmora
