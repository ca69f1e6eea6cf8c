/*
 * Ties the shared content table to item records, offering lookup by id but none by position. A row
 * reaches the table only when it has nine cells and ReadRow accepts it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/key_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct KeyItemsLayout {
  using Record = KeyItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/items";
  static constexpr size_t COLUMN_COUNT = 9;
  static constexpr std::string KeyItem::*ID = &KeyItem::keyId;
  static bool ReadRow(const std::vector<std::string_view>& cells, KeyItem& record, std::string& problem);
};

// The item table "Text/items".
class KeyItems : public ContentTable<KeyItemsLayout> {
 public:
  // Refers to the base's vector itself, so it shows the new rows after a reload.
  static inline const std::vector<KeyItem>& keyItems = rows;

  static std::optional<KeyItem> GetKeyItemFromId(std::string_view id) { return FromId(id); }
};

}  // namespace velmora
