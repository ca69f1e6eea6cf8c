#pragma once

#include <vector>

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

// Makes "TouchEvent" available to templates, with its field "eventItemList": a list of rule
// objects (see docs/data/touch-rules.md).
void RegisterDataComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
