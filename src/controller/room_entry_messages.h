#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// The narration shown the first time a view is entered, and the flag that records it. Lines are
// listed in the order they go into the message: the last is shown first.
struct RoomEntryMessage {
  std::string_view flag;
  std::string_view roomId;
  std::vector<std::string_view> japanese;
  std::vector<std::string_view> english;
};

std::span<const RoomEntryMessage> RoomEntryMessages();

}  // namespace velmora
