/*
 * Ties the shared content table to gimmick records: the layout supplies the resource, column
 * count, id member and row reader, and the class opens the inherited lookups. The table is empty
 * until the inherited loading has run.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/gimmick_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct GimmickItemsLayout {
  using Record = GimmickItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/gimmicks";
  // ReadRow uses cells[0] to cells[4]; shorter rows are skipped before it runs.
  static constexpr size_t COLUMN_COUNT = 5;
  static constexpr std::string GimmickItem::*ID = &GimmickItem::gimmickId;
  static bool ReadRow(const std::vector<std::string_view>& cells, GimmickItem& record, std::string& problem);
};

// The gimmick (puzzle screen) table "Text/gimmicks".
class GimmickItems : public ContentTable<GimmickItemsLayout> {
 public:
  static inline const std::vector<GimmickItem>& gimmickItems = rows;

  static std::optional<GimmickItem> GetGimmickItemFromId(std::string_view id) { return FromId(id); }
  // An unknown id gives 0, which GetGimmickItemAtIndex turns into the first row, or nothing when
  // the table is empty.
  static int GetGimmickItemIndexFromId(std::string_view id) { return IndexFromId(id); }
  static std::optional<GimmickItem> GetGimmickItemAtIndex(int index) { return AtIndex(index); }
};

}  // namespace velmora
