#pragma once

#include "platform/core/design_screen.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/layout_pass.h"

namespace velmora::platform {

class Node;
class RectTransform;

// The root of a UI tree. The canvas covers the whole design screen (referenceSize, 750 x 1334
// by default): its node carries the root RectTransform, its node's world position is the
// centre of the screen and one canvas pixel is 1 / pixelsPerUnit world units, so UI nodes live
// in the same world space as the camera's view and 2D colliders on UI nodes meet world hit
// points. Canvases draw and take pointers in sortingOrder, higher on top; equal orders keep
// tree order.
class Canvas : public Component {
 public:
  Vec2 referenceSize = DesignScreenSize();
  float pixelsPerUnit = kPixelsPerUnit;
  int sortingOrder = 0;

  RectTransform& rectTransform() const { return *rect_; }

  // World point -> screen (design pixels, origin top-left, y down), and back.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // A point of the canvas node's own space -> screen. WorldToScreen is this after the inverse of
  // the canvas node's world matrix, which a caller converting many points takes once.
  Vec2 LocalToScreen(Vec2 local) const;

  // Brings every box and grid layout of the canvas up to date (run each frame in
  // FramePhase::Late; call it to read positions right after a change).
  void UpdateLayout();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransform* rect_ = nullptr;
  LayoutPass layout_;
};

}  // namespace velmora::platform
