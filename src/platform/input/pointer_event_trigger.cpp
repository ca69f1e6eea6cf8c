/*
 * Passes a UI pointer event first to the listeners registered for its kind, then as a message to
 * the handler named in the matching string field. The same two sources decide which kinds the
 * trigger claims.
 */
#include "platform/input/pointer_event_trigger.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace velmora::platform {

void PointerEventTrigger::AddListener(UiPointerKind kind, Listener listener) {
  listeners_.emplace_back(kind, std::move(listener));
}

const std::string& PointerEventTrigger::HandlerName(UiPointerKind kind) const {
  switch (kind) {
    case UiPointerKind::Down: return onPointerDown;
    case UiPointerKind::Up: return onPointerUp;
    case UiPointerKind::Click: return onClick;
    case UiPointerKind::BeginDrag: return onBeginDrag;
    case UiPointerKind::Drag: return onDrag;
    case UiPointerKind::EndDrag: return onEndDrag;
  }
  // Reached only by a value outside the enum, so that every path returns a valid reference.
  return onClick;
}

bool PointerEventTrigger::WantsPointer(UiPointerKind kind) const {
  // Dragging is one gesture: a trigger that handles any part of it takes the whole drag.
  if (kind == UiPointerKind::BeginDrag || kind == UiPointerKind::Drag || kind == UiPointerKind::EndDrag) {
    return WantsOwn(UiPointerKind::BeginDrag) || WantsOwn(UiPointerKind::Drag) || WantsOwn(UiPointerKind::EndDrag);
  }
  return WantsOwn(kind);
}

bool PointerEventTrigger::WantsOwn(UiPointerKind kind) const {
  if (!HandlerName(kind).empty()) return true;
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == kind; });
}

void PointerEventTrigger::OnPointer(const UiPointerData& data) {
  // Iterates over a copy, so a listener may call AddListener without invalidating the loop; one
  // added that way first hears the next event.
  const auto listeners = listeners_;
  for (const auto& [kind, listener] : listeners) {
    if (kind == data.kind && listener) listener(data);
  }
  const std::string& handler = HandlerName(data.kind);
  // A trigger claims a whole drag even if it handles one part of it, so a kind without a name can
  // arrive here.
  if (handler.empty()) return;
  Node* receiver = target ? target.get() : &node();
  receiver->SendMessage(handler, Value(data.screen));
}

}  // namespace velmora::platform
