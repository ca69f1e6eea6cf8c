/*
 * Ties the shared content table to hint records: loading and lookup come from the base class,
 * which reaches this table's details through the layout. ReadRow runs once for each row that has
 * enough cells.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/hint_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct HintItemsLayout {
  using Record = HintItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/hints";
  // Must stay above the highest index ReadRow uses, cells[6]; further cells in a row are ignored.
  static constexpr size_t COLUMN_COUNT = 7;
  static constexpr std::string HintItem::*ID = &HintItem::hintId;
  static bool ReadRow(const std::vector<std::string_view>& cells, HintItem& record, std::string& problem);
};

// The hint table "Text/hints".
class HintItems : public ContentTable<HintItemsLayout> {
 public:
  static inline const std::vector<HintItem>& hintItems = rows;

  static std::optional<HintItem> GetHintItemFromId(std::string_view id) { return FromId(id); }
  // 0 can mean the first row or an unknown id; GetHintItemFromId tells them apart.
  static int GetHintItemIndexFromId(std::string_view id) { return IndexFromId(id); }
  static std::optional<HintItem> GetHintItemAtIndex(int index) { return AtIndex(index); }
};

}  // namespace velmora
