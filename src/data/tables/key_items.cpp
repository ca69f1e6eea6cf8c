/*
 * Turns the cells of an item row into a record, refusing the row when its count is not an integer.
 */
#include "data/tables/key_items.h"

namespace velmora {

bool KeyItemsLayout::ReadRow(const std::vector<std::string_view>& cells, KeyItem& record,
                             std::string& problem) {
  // Read before the record is touched: " 3 " gives 3, while "3a" or an empty cell refuses the row.
  const std::optional<int> count = ParseTableInt(cells[6]);
  if (!count) {
    problem = "keyCount \"" + std::string(cells[6]) + "\" is not an integer";
    return false;
  }
  record.keyId = cells[0];
  record.keyIconFileName = cells[1];
  record.keyNameJP = cells[2];
  record.keyNameEN = cells[3];
  record.keyDescriptionJP = cells[4];
  record.keyDescriptionEN = cells[5];
  record.keyCount = *count;
  // An empty cell leaves the list absent, not present with no ids.
  record.keySynthesisItemIdList = ParseTableIdList(cells[7]);
  record.keyMaterialItemIdList = ParseTableIdList(cells[8]);
  return true;
}

}  // namespace velmora
