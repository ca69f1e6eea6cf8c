/*
 * Ties the shared content table to close-up records: the layout describes the resource and its
 * rows, and the class opens the base's lookups to callers. Loading goes through the inherited
 * InitProcess or LoadFromText.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/spare_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct SpareItemsLayout {
  using Record = SpareItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/spares";
  // Checked before ReadRow, which indexes cells[0] to cells[2] with no check of its own.
  static constexpr size_t COLUMN_COUNT = 3;
  static constexpr std::string SpareItem::*ID = &SpareItem::spareId;
  static bool ReadRow(const std::vector<std::string_view>& cells, SpareItem& record, std::string& problem);
};

// The close-up popup table "Text/spares".
class SpareItems : public ContentTable<SpareItemsLayout> {
 public:
  static inline const std::vector<SpareItem>& spareItems = rows;

  static std::optional<SpareItem> GetSpareItemFromId(std::string_view id) { return FromId(id); }
  // Check for an unknown id with GetSpareItemFromId first, since 0 is also a real position.
  static int GetSpareItemIndexFromId(std::string_view id) { return IndexFromId(id); }
  static std::optional<SpareItem> GetSpareItemAtIndex(int index) { return AtIndex(index); }
};

}  // namespace velmora
