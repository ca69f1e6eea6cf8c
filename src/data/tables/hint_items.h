#pragma once

#include <string_view>
#include <vector>

#include "data/records/hint_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The hint table "Text/hints".
class HintItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/hints";
  static constexpr size_t COLUMN_COUNT = 7;

  static inline std::vector<HintItem> hintItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<HintItem> Parse(std::string_view text);

  static const HintItem* GetHintItemFromId(std::string_view id);
  // 0 when no row has `id`, the same as the first row.
  static int GetHintItemIndexFromId(std::string_view id);
  // Nothing when `index` is at or past the end.
  static const HintItem* GetHintItemAtIndex(int index);
};

}  // namespace velmora
