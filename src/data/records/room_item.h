#pragma once

#include <string>

namespace velmora {

// A row of "Text/rooms": one main view or close-up view and where its move buttons lead.
struct RoomItem {
  std::string roomId;
  // Destinations of the move buttons; an empty id hides that button.
  std::string leftRoomId;
  std::string backRoomId;
  std::string rightRoomId;
  // True for a close-up view.
  bool subRoomFlag = false;
  std::string roomNameJP;
  std::string roomNameEN;

  bool operator==(const RoomItem&) const = default;
};

}  // namespace velmora
