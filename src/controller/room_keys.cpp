/*
 * Builds the flag keys of room objects and strips state letters, so "door1a" and "door1" lead to
 * the same key.
 */
#include "controller/room_keys.h"

namespace velmora {

TrimmedPictureName TrimStateLetter(std::string_view pictureName) {
  if (!pictureName.empty()) {
    const char last = pictureName.back();
    if (last >= 'A' && last <= 'z') return {pictureName.substr(0, pictureName.size() - 1), true};
  }
  return {pictureName, false};
}

std::string RoomObjectKey(std::string_view view, std::string_view eventNode, std::string_view child,
                          std::string_view id) {
  std::string key;
  // The 3 is for the blanks between the four parts, so the appends need no reallocation.
  key.reserve(view.size() + eventNode.size() + child.size() + id.size() + 3);
  key.append(view).append(" ").append(eventNode).append(" ").append(child).append(" ").append(id);
  return key;
}

}  // namespace velmora
