#include "platform/input/button.h"

#include "platform/scene/node.h"

namespace velmora::platform {

void Button::OnPointer(const UiPointerData& data) {
  if (data.kind == UiPointerKind::Click && interactable) Click();
}

bool Button::Press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  Click();
  return true;
}

void Button::Click() {
  // A listener may remove listeners or destroy the button; run over a copy.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
  if (onClick.empty()) return;
  Node* receiver = target ? target.get() : &node();
  receiver->SendMessage(onClick);
}

}  // namespace velmora::platform
