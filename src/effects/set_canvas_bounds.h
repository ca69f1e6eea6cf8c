#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

// Anchors a panel to an area of the screen every frame, following changes of that area. The
// area is the whole screen, so the panel spans the screen again whenever the screen's size
// changes.
class SetCanvasBounds : public platform::Component {
 public:
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::RectTransform> panel;
  // In screen pixels, like anchors: origin at the lower left; all zero until applied.
  platform::Rect lastSafeArea;

  platform::Rect GetSafeArea() const;
  void ApplySafeArea(platform::Rect area);

 protected:
  void Update() override;
};

}  // namespace velmora
