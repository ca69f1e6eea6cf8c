#pragma once

#include <string_view>
#include <vector>

#include "data/records/object_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The object table "Text/objects".
class ObjectItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/objects";
  static constexpr size_t COLUMN_COUNT = 4;

  static inline std::vector<ObjectItem> objectItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<ObjectItem> Parse(std::string_view text);

  static const ObjectItem* GetObjectItemFromId(std::string_view id);
  // 0 when no row has `id`, the same as the first row.
  static int GetObjectItemIndexFromId(std::string_view id);
  // Nothing when `index` is at or past the end.
  static const ObjectItem* GetObjectItemAtIndex(int index);
};

}  // namespace velmora
