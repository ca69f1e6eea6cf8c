/*
 * Connects a rule's event id to the function that plays the event. An id is looked up in a hash
 * map built from the constant catalogue, which gives a position, and the method is read from the
 * catalogue at that position. The game manager then calls it with itself, the rule and the touched
 * node. Handlers report whether the event happened, and the manager turns that answer round to say
 * whether the touch goes on to the next object.
 */
#include "controller/keyevents/key_event_dispatcher.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include "controller/game_manager.h"
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

using namespace keyevents;

// The dispatched key events in their table order; the position is the event's ordinal.
constexpr std::array<std::pair<std::string_view, KeyEventMethod>, 55> kCatalogue = {{
    {"ke001", &CallKeyEvent001},   {"ke002", &CallKeyEvent002},   {"ke003", &CallKeyEvent003},
    {"ke004", &CallKeyEvent004},   {"ke005", &CallKeyEvent005},   {"ke006", &CallKeyEvent006},
    {"ke007", &CallKeyEvent007},   {"ke008", &CallKeyEvent008},   {"ke009", &CallKeyEvent009},
    {"ke010", &CallKeyEvent010},   {"ke011", &CallKeyEvent011},   {"ke012A", &CallKeyEvent012A},
    {"ke012B", &CallKeyEvent012B}, {"ke013A", &CallKeyEvent013A}, {"ke013B", &CallKeyEvent013B},
    {"ke013C", &CallKeyEvent013C}, {"ke013D", &CallKeyEvent013D}, {"ke014", &CallKeyEvent014},
    {"ke015", &CallKeyEvent015},   {"ke016", &CallKeyEvent016},   {"ke017", &CallKeyEvent017},
    {"ke018", &CallKeyEvent018},   {"ke019", &CallKeyEvent019},   {"ke020", &CallKeyEvent020},
    {"ke022", &CallKeyEvent022},   {"ke023", &CallKeyEvent023},   {"ke023S", &CallKeyEvent023S},
    {"ke024", &CallKeyEvent024},   {"ke025", &CallKeyEvent025},   {"ke026", &CallKeyEvent026},
    {"ke027", &CallKeyEvent027},   {"ke028", &CallKeyEvent028},   {"ke029", &CallKeyEvent029},
    {"ke030", &CallKeyEvent030},   {"ke031", &CallKeyEvent031},   {"ke032", &CallKeyEvent032},
    {"ke033", &CallKeyEvent033},   {"ke033S", &CallKeyEvent033S}, {"ke034", &CallKeyEvent034},
    {"ke034S", &CallKeyEvent034S}, {"ke035", &CallKeyEvent035},   {"ke035S", &CallKeyEvent035S},
    {"ke036", &CallKeyEvent036},   {"ke037", &CallKeyEvent037},   {"ke037S", &CallKeyEvent037S},
    {"ke038", &CallKeyEvent038},   {"ke038S", &CallKeyEvent038S}, {"ke039", &CallKeyEvent039},
    {"ke040", &CallKeyEvent040},   {"ke041", &CallKeyEvent041},   {"ke041S", &CallKeyEvent041S},
    {"ke042", &CallKeyEvent042},   {"ke043", &CallKeyEvent043},   {"ke044", &CallKeyEvent044},
    {"ke045", &CallKeyEvent045},
}};

// Id to ordinal, made on first use and kept unchanged for the life of the process.
const std::unordered_map<std::string_view, int>& Ordinals() {
  // A local static is initialised once, even if several threads arrive together. Its keys are
  // views of string literals, so they stay valid as long as the map does.
  static const std::unordered_map<std::string_view, int> ordinals = [] {
    std::unordered_map<std::string_view, int> map;
    map.reserve(kCatalogue.size());
    // Positions count from 0, so "ke001" maps to 0 and "ke012A" to 11. emplace keeps the first
    // entry when an id is repeated, so ids in the catalogue have to be unique for every row to be
    // reachable.
    for (int i = 0; i < static_cast<int>(kCatalogue.size()); ++i) map.emplace(kCatalogue[i].first, i);
    return map;
  }();
  return ordinals;
}


}  // namespace

KeyEventMethod FindKeyEventMethod(std::string_view eventId) {
  const auto& ordinals = Ordinals();
  auto it = ordinals.find(eventId);
  // An id outside the catalogue, such as "ke021", gives nullptr, so callers must test the result
  // before calling it.
  return it == ordinals.end() ? nullptr : kCatalogue[it->second].second;
}

std::span<const std::pair<std::string_view, KeyEventMethod>> DispatchedKeyEvents() { return kCatalogue; }

bool GameManager::CallKeyEvent(const EventItem& thisEventItem, platform::Node* objectTransform) {
  // A rule without an event id has nothing to run, so the touch passes on without a warning.
  if (thisEventItem.eventId.empty()) return true;
  KeyEventMethod method = FindKeyEventMethod(thisEventItem.eventId);
  if (!method) {
    platform::LogWarning("key event \"" + thisEventItem.eventId + "\" of " + EventNodePath(*this, objectTransform) +
                         " is not dispatched; the touch goes on to the next object");
    return true;
  }
  // The result is inverted. When "ke027" erases the characters its handler returns true and this
  // returns false, which ends the touch; a refused event returns false, so the touch goes on.
  return !method(*this, thisEventItem, objectTransform);
}

}  // namespace velmora
