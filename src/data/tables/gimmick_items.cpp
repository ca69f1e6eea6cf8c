/*
 * Copies the cells of a gimmick row into a record by position. Any text is accepted, so `problem`
 * stays unused and the result is always true.
 */
#include "data/tables/gimmick_items.h"

namespace velmora {

bool GimmickItemsLayout::ReadRow(const std::vector<std::string_view>& cells, GimmickItem& record,
                                 std::string&) {
  record.gimmickId = cells[0];
  record.gimmickDescriptionJP = cells[1];
  record.gimmickDescriptionEN = cells[2];
  record.gimmickUnlockMessageJP = cells[3];
  record.gimmickUnlockMessageEN = cells[4];
  return true;
}

}  // namespace velmora
