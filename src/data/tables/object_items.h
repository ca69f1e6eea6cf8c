/*
 * Ties the shared content table to object records through a layout that the base class reads at
 * compile time. Each layout gives its own base class, so these rows are separate from those of the
 * other tables.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/object_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct ObjectItemsLayout {
  using Record = ObjectItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/objects";
  static constexpr size_t COLUMN_COUNT = 4;
  static constexpr std::string ObjectItem::*ID = &ObjectItem::objectId;
  static bool ReadRow(const std::vector<std::string_view>& cells, ObjectItem& record, std::string& problem);
};

// The object table "Text/objects".
class ObjectItems : public ContentTable<ObjectItemsLayout> {
 public:
  // A reload assigns new rows to the same vector: this reference stays valid, but references to
  // single elements do not.
  static inline const std::vector<ObjectItem>& objectItems = rows;

  // Gives nothing for an unknown id, unlike the index lookup, which gives 0.
  static std::optional<ObjectItem> GetObjectItemFromId(std::string_view id) { return FromId(id); }
  static int GetObjectItemIndexFromId(std::string_view id) { return IndexFromId(id); }
  static std::optional<ObjectItem> GetObjectItemAtIndex(int index) { return AtIndex(index); }
};

}  // namespace velmora
