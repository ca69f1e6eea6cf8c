#include "data/tables/room_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<RoomItem> RoomItems::Parse(std::string_view text) {
  return ParseTableText<RoomItem>(text, COLUMN_COUNT, [](const auto& cells, RoomItem& record, std::string&) {
    record.roomId = cells[0];
    record.leftRoomId = cells[1];
    record.backRoomId = cells[2];
    record.rightRoomId = cells[3];
    // Only exactly "Y" marks a close-up view.
    record.subRoomFlag = cells[4] == "Y";
    record.roomNameJP = cells[5];
    record.roomNameEN = cells[6];
    return true;
  });
}

void RoomItems::LoadFromText(std::string_view text) {
  ParsedTable<RoomItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  roomItems = std::move(table.records);
}

void RoomItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

int RoomItems::GetRoomItemIndexFromId(std::string_view id) { return FindRecordIndexById(roomItems, &RoomItem::roomId, id); }

const RoomItem* RoomItems::GetRoomItemAtIndex(int index) { return RecordAtIndex(roomItems, index); }

}  // namespace velmora
