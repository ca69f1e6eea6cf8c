#pragma once

#include "platform/core/math.h"
#include "platform/input/ui_pointer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class Node;
class RectTransform;

// A box whose `content` (a direct child with a RectTransform) is dragged within it. Dragging
// moves the content's anchored position with the pointer along the enabled axes; when the drag
// ends the content keeps moving with the drag's speed and slows down (`inertia`). The content
// is held so that it covers the view where it is larger, and rests at the view's left or top
// edge where it is smaller. Put a RectClip on the same node to hide and shield what lies
// outside. Derived components (a paging bar) override the drag hooks and call the base.
class ScrollView : public Component, public UiPointerHandler {
 public:
  Ref<Node> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  // The share of the speed left after one second of free movement.
  float decelerationRate = 0.135f;

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  RectTransform* contentRect() const;
  // Keeps the content inside the limits described above.
  void ClampContent();

  bool WantsPointer(UiPointerKind kind) const override;
  void OnPointer(const UiPointerData& data) override;

 protected:
  virtual void OnBeginDrag(const UiPointerData& data);
  virtual void OnDrag(const UiPointerData& data);
  virtual void OnEndDrag(const UiPointerData& data);
  void Update() override;

 private:
  Vec2 PointerInView(Vec2 screen) const;

  Vec2 dragStartContent_;
  Vec2 dragStartPointer_;
  Vec2 lastContent_;
  double lastDragTime_ = 0.0;
  Vec2 velocity_;
  bool dragging_ = false;
};

}  // namespace velmora::platform
