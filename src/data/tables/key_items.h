#pragma once

#include <string_view>
#include <vector>

#include "data/records/key_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The item table "Text/items".
class KeyItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/items";
  static constexpr size_t COLUMN_COUNT = 9;

  static inline std::vector<KeyItem> keyItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<KeyItem> Parse(std::string_view text);

  static const KeyItem* GetKeyItemFromId(std::string_view id);
};

}  // namespace velmora
