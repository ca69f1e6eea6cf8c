#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/event_item.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"

namespace velmora {

// The touch rules of one touchable object (an event node), in the order the dispatcher tries
// them. Rules are authored in the room templates; no code creates them.
class TouchEvent : public platform::Component {
 public:
  std::vector<EventItem> eventItemList;
};

// A rule's kind as templates write it: its stored number (0 to 13) or its name ("GET_ITEM");
// nothing for anything else.
std::optional<EventType> EventTypeFromJson(const nlohmann::json& kind);

// The name of a kind ("GET_ITEM").
std::string_view EventTypeName(EventType type);

// Makes "TouchEvent" available to templates, with its field "eventItemList": a list of rule
// objects (see docs/data/touch-rules.md).
void RegisterDataComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
