#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/room_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct RoomItemsLayout {
  using Record = RoomItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/rooms";
  static constexpr size_t COLUMN_COUNT = 7;
  static constexpr std::string RoomItem::*ID = &RoomItem::roomId;
  static bool ReadRow(const std::vector<std::string_view>& cells, RoomItem& record, std::string& problem);
};

// The view (room) table "Text/rooms". It has no lookup by id: a room is found by
// GetRoomItemAtIndex(GetRoomItemIndexFromId(id)), which gives the first row for an unknown id.
class RoomItems : public ContentTable<RoomItemsLayout> {
 public:
  static inline const std::vector<RoomItem>& roomItems = rows;

  static int GetRoomItemIndexFromId(std::string_view id) { return IndexFromId(id); }
  static std::optional<RoomItem> GetRoomItemAtIndex(int index) { return AtIndex(index); }
};

}  // namespace velmora
