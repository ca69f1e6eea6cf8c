#pragma once

#include <string_view>
#include <vector>

#include "data/records/spare_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The close-up popup table "Text/spares".
class SpareItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/spares";
  static constexpr size_t COLUMN_COUNT = 3;

  static inline std::vector<SpareItem> spareItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<SpareItem> Parse(std::string_view text);

  static const SpareItem* GetSpareItemFromId(std::string_view id);
  // 0 when no row has `id`, the same as the first row.
  static int GetSpareItemIndexFromId(std::string_view id);
  // Nothing when `index` is at or past the end.
  static const SpareItem* GetSpareItemAtIndex(int index);
};

}  // namespace velmora
