#pragma once

#include <string_view>
#include <vector>

#include "data/records/gimmick_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The gimmick table "Text/gimmicks".
class GimmickItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/gimmicks";
  static constexpr size_t COLUMN_COUNT = 5;

  static inline std::vector<GimmickItem> gimmickItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<GimmickItem> Parse(std::string_view text);

  static const GimmickItem* GetGimmickItemFromId(std::string_view id);
  // 0 when no row has `id`, the same as the first row.
  static int GetGimmickItemIndexFromId(std::string_view id);
  // Nothing when `index` is at or past the end.
  static const GimmickItem* GetGimmickItemAtIndex(int index);
};

}  // namespace velmora
