#include "controller/keyevents/key_event_dispatcher.h"

#include <string>
#include <unordered_map>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

using DispatchTable = std::unordered_map<std::string_view, KeyEventMethod>;

// The scripted events by id. The catalogue of events adds its families here.
const DispatchTable& Table() {
  static const DispatchTable table;
  return table;
}

}  // namespace

KeyEventMethod FindKeyEventMethod(std::string_view eventId) {
  const DispatchTable& table = Table();
  auto it = table.find(eventId);
  return it == table.end() ? nullptr : it->second;
}

bool GameManager::CallKeyEvent(const EventItem& thisEventItem, platform::Node* objectTransform) {
  if (thisEventItem.eventId.empty()) return true;
  KeyEventMethod method = FindKeyEventMethod(thisEventItem.eventId);
  if (!method) {
    const platform::Node* eventNode = objectTransform ? objectTransform->parent() : nullptr;
    platform::LogWarning("key event \"" + thisEventItem.eventId + "\" of " +
                         (eventNode ? eventNode->path() : std::string("an object")) + " is not dispatched");
    return true;
  }
  return !method(*this, thisEventItem, objectTransform);
}

}  // namespace velmora
