#pragma once

#include <vector>

#include "platform/input/pointer_event.h"
#include "platform/input/ui_pointer.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class CanvasRegistry;
class Component;
class Node;

// Delivers pointer events to UI nodes. A press goes to the topmost UI node under the pointer:
// the last one drawn (canvases by sortingOrder, then tree order) among active nodes whose
// RectTransform has raycastTarget set or that carry an enabled UiPointerHandler, leaving out
// what a RectClip cuts away. From that node up the tree, the nearest handler of each kind takes
// Down and later Up; BeginDrag / Drag / EndDrag go to the nearest drag handler once the pointer
// has moved dragThreshold pixels; Click goes to the nearest click handler when the release is
// over it and no drag began.
class UiPointerDispatcher {
 public:
  static constexpr float kDragThreshold = 10.0f;

  explicit UiPointerDispatcher(const CanvasRegistry& canvases) : canvases_(canvases) {}

  void Process(const PointerEvent& event);
  // The topmost UI node under a screen point, or nullptr.
  Node* HitTest(Vec2 screen) const;
  // Whether a press at that point would land on the UI.
  bool IsOverUi(Vec2 screen) const { return HitTest(screen) != nullptr; }

 private:
  struct Press {
    int pointerId = 0;
    Vec2 press;
    Vec2 last;
    bool dragging = false;
    Ref<Component> down;
    Ref<Component> click;
    Ref<Component> drag;
  };

  Press* FindPress(int pointerId);
  static void Deliver(const Ref<Component>& to, UiPointerKind kind, const Press& press, Vec2 screen, Vec2 delta);

  const CanvasRegistry& canvases_;
  std::vector<Press> presses_;
};

// The nearest enabled component on `node` or above that wants `kind`.
Component* FindUiPointerHandler(Node* node, UiPointerKind kind);

}  // namespace velmora::platform
