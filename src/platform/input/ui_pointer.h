#pragma once

#include "platform/core/math.h"

namespace velmora::platform {

enum class UiPointerKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

// A pointer event on a UI node; positions in design-screen pixels (top-left, y down).
struct UiPointerData {
  UiPointerKind kind = UiPointerKind::Down;
  Vec2 screen;
  Vec2 pressScreen;
  Vec2 delta;  // movement since the previous event of this press
  int pointerId = 0;
};

// Implemented by components that take pointer events on UI nodes (Button, ScrollView,
// PointerEventTrigger, game components). Each kind goes to the nearest enabled component,
// on the node under the pointer or one of its ancestors, that wants it.
class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  virtual bool WantsPointer(UiPointerKind kind) const = 0;
  virtual void OnPointer(const UiPointerData& data) = 0;
};

}  // namespace velmora::platform
