#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "data/records/event_item.h"

namespace velmora::platform {
class Node;
}

namespace velmora {

class GameManager;

// One scripted event: true when it fired (it did its work, or showed its own refusal).
using KeyEventMethod = bool (*)(GameManager& manager, const EventItem& rule, platform::Node* objectTransform);

// The event method of a dispatched key event id, or nothing for an id that is not dispatched.
// The table is built on first use and never changes.
KeyEventMethod FindKeyEventMethod(std::string_view eventId);

// Every dispatched id with its method, in table order.
std::span<const std::pair<std::string_view, KeyEventMethod>> DispatchedKeyEvents();

}  // namespace velmora
