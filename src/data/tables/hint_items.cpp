/*
 * Copies the seven cells of a hint row into a record by position. The strings are copies, so the
 * record outlives the loaded text.
 */
#include "data/tables/hint_items.h"

namespace velmora {

bool HintItemsLayout::ReadRow(const std::vector<std::string_view>& cells, HintItem& record, std::string&) {
  record.hintId = cells[0];
  record.hintTitleJP = cells[1];
  record.hintTitleEN = cells[2];
  record.hintDescriptionJP = cells[3];
  record.hintDescriptionEN = cells[4];
  record.hintAnswerDescriptionJP = cells[5];
  record.hintAnswerDescriptionEN = cells[6];
  return true;
}

}  // namespace velmora
