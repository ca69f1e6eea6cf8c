#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/ui_pointer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class Node;

// Pointer events of a UI node handed to code listeners and to named handlers. Each named
// handler gets the pointer's screen position (Vec2) as its argument and is sent to `target`
// (this node when no target is set). Templates bind them by field:
//   {"type": "PointerEventTrigger", "onBeginDrag": "OnBeginDragHand", "onDrag": "OnDragHand",
//    "onEndDrag": "OnEndDragHand", "target": ".."}
class PointerEventTrigger : public Component, public UiPointerHandler {
 public:
  using Listener = std::function<void(const UiPointerData&)>;

  std::string onPointerDown;
  std::string onPointerUp;
  std::string onClick;
  std::string onBeginDrag;
  std::string onDrag;
  std::string onEndDrag;
  Ref<Node> target;

  void AddListener(UiPointerKind kind, Listener listener);

  bool WantsPointer(UiPointerKind kind) const override;
  void OnPointer(const UiPointerData& data) override;

 private:
  const std::string& HandlerName(UiPointerKind kind) const;
  bool WantsOwn(UiPointerKind kind) const;

  std::vector<std::pair<UiPointerKind, Listener>> listeners_;
};

}  // namespace velmora::platform
