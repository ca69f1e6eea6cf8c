/*
 * Copies the four cells of an object row into a record by position; the related id is not checked
 * against any table.
 */
#include "data/tables/object_items.h"

namespace velmora {

bool ObjectItemsLayout::ReadRow(const std::vector<std::string_view>& cells, ObjectItem& record,
                                std::string&) {
  record.objectId = cells[0];
  record.objectDescriptionJP = cells[1];
  record.objectDescriptionEN = cells[2];
  record.objectRelationalId = cells[3];
  return true;
}

}  // namespace velmora
