/*
 * Copies the three cells of a close-up row into a record by position, accepting any text.
 */
#include "data/tables/spare_items.h"

namespace velmora {

bool SpareItemsLayout::ReadRow(const std::vector<std::string_view>& cells, SpareItem& record, std::string&) {
  record.spareId = cells[0];
  record.spareDescriptionJP = cells[1];
  record.spareDescriptionEN = cells[2];
  return true;
}

}  // namespace velmora
