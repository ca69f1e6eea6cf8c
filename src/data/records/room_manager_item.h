#pragma once

#include <optional>
#include <string>

#include "data/records/room_item.h"

namespace velmora {

// The player's saved position.
struct RoomManagerItem {
  // Name of the current parent room node, which is the id of its main view.
  std::string rmCurrentParentRoomName;
  // Name of the close-up node entered last; kept after the player has left the close-up.
  std::string rmCurrentSubRoomRectName;
  // The main view entered last (a close-up does not change it). Absent until a view is entered;
  // a loaded save always has it.
  std::optional<RoomItem> rmLastRoomItem;
  // The view shown, main or close-up; absent and present as above.
  std::optional<RoomItem> rmCurrentRoomItem;

  bool operator==(const RoomManagerItem&) const = default;
};

}  // namespace velmora
