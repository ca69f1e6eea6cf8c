#include "data/tables/hint_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<HintItem> HintItems::Parse(std::string_view text) {
  return ParseTableText<HintItem>(text, COLUMN_COUNT, [](const auto& cells, HintItem& record, std::string&) {
    record.hintId = cells[0];
    record.hintTitleJP = cells[1];
    record.hintTitleEN = cells[2];
    record.hintDescriptionJP = cells[3];
    record.hintDescriptionEN = cells[4];
    record.hintAnswerDescriptionJP = cells[5];
    record.hintAnswerDescriptionEN = cells[6];
    return true;
  });
}

void HintItems::LoadFromText(std::string_view text) {
  ParsedTable<HintItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  hintItems = std::move(table.records);
}

void HintItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

const HintItem* HintItems::GetHintItemFromId(std::string_view id) { return FindRecordById(hintItems, &HintItem::hintId, id); }

int HintItems::GetHintItemIndexFromId(std::string_view id) { return FindRecordIndexById(hintItems, &HintItem::hintId, id); }

const HintItem* HintItems::GetHintItemAtIndex(int index) { return RecordAtIndex(hintItems, index); }

}  // namespace velmora
