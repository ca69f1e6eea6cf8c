#include "data/tables/room_items.h"

namespace velmora {

bool RoomItemsLayout::ReadRow(const std::vector<std::string_view>& cells, RoomItem& record, std::string&) {
  record.roomId = cells[0];
  record.leftRoomId = cells[1];
  record.backRoomId = cells[2];
  record.rightRoomId = cells[3];
  // Only exactly "Y" marks a close-up view.
  record.subRoomFlag = cells[4] == "Y";
  record.roomNameJP = cells[5];
  record.roomNameEN = cells[6];
  return true;
}

}  // namespace velmora
