#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/ui_pointer.h"
#include "platform/scene/component.h"
#include "platform/scene/pressable.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class Node;

// A clickable UI node. A click (or Press from the driver and keyboard shortcuts) calls the code
// listeners, then sends the handler named `onClick` to `target` (the button's own node when no
// target is set), with no argument. Templates bind buttons this way:
//   {"type": "Button", "onClick": "ButtonClickForMenu", "target": "/GameManager"}
class Button : public Component, public UiPointerHandler, public Pressable {
 public:
  std::string onClick;
  Ref<Node> target;
  bool interactable = true;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  bool WantsPointer(UiPointerKind kind) const override { return kind == UiPointerKind::Click; }
  void OnPointer(const UiPointerData& data) override;
  bool Press() override;

 private:
  void Click();

  std::vector<std::function<void()>> listeners_;
};

}  // namespace velmora::platform
