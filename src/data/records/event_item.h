#pragma once

#include <string>
#include <vector>

#include "data/records/event_type.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace velmora {

// A touch rule, authored in the room templates on a touchable object.
struct EventItem {
  EventType eventType = EventType::EVENT_NULL;
  // The rule's main id (its meaning depends on the kind) and also its done flag: while the flag
  // with this key is set the rule is skipped.
  std::string eventId;
  // The state node to show in the open popup; its siblings are hidden.
  std::string eventIdSuffix;
  // The item that must be selected in the inventory.
  std::string eventRequirementId;
  // Carried by the content, not read.
  std::string eventLockId;
  // The rule applies only while every entry is empty, a set flag or a running object action.
  std::vector<std::string> eventLockIdList;
  // Carried by the content, not read.
  bool eventChecked = false;
  // Carried by the content, not read.
  std::string eventSeName;
  // The popup type a DISPLAY_MESSAGE rule uses.
  int eventMessageType = 0;
  std::vector<std::string> eventMessageList;
  std::vector<std::string> eventMessageListEN;
  // Nodes that some key events act on.
  platform::Ref<platform::Node> eventLinkedObject1;
  platform::Ref<platform::Node> eventLinkedObject2;
  // Carried by the content, not read.
  platform::Ref<platform::Node> eventLinkedObject3;
};

}  // namespace velmora
