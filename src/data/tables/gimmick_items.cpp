#include "data/tables/gimmick_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<GimmickItem> GimmickItems::Parse(std::string_view text) {
  return ParseTableText<GimmickItem>(text, COLUMN_COUNT, [](const auto& cells, GimmickItem& record, std::string&) {
    record.gimmickId = cells[0];
    record.gimmickDescriptionJP = cells[1];
    record.gimmickDescriptionEN = cells[2];
    record.gimmickUnlockMessageJP = cells[3];
    record.gimmickUnlockMessageEN = cells[4];
    return true;
  });
}

void GimmickItems::LoadFromText(std::string_view text) {
  ParsedTable<GimmickItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  gimmickItems = std::move(table.records);
}

void GimmickItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

const GimmickItem* GimmickItems::GetGimmickItemFromId(std::string_view id) { return FindRecordById(gimmickItems, &GimmickItem::gimmickId, id); }

int GimmickItems::GetGimmickItemIndexFromId(std::string_view id) { return FindRecordIndexById(gimmickItems, &GimmickItem::gimmickId, id); }

const GimmickItem* GimmickItems::GetGimmickItemAtIndex(int index) { return RecordAtIndex(gimmickItems, index); }

}  // namespace velmora
