#pragma once

#include <string_view>
#include <vector>

#include "data/records/room_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The view (room) table "Text/rooms". It has no lookup by id: a room is found by
// GetRoomItemAtIndex(GetRoomItemIndexFromId(id)), which gives the first row for an unknown id.
class RoomItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/rooms";
  static constexpr size_t COLUMN_COUNT = 7;

  static inline std::vector<RoomItem> roomItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<RoomItem> Parse(std::string_view text);

  // 0 when no row has `id`, the same as the first row.
  static int GetRoomItemIndexFromId(std::string_view id);
  // Nothing when `index` is at or past the end.
  static const RoomItem* GetRoomItemAtIndex(int index);
};

}  // namespace velmora
