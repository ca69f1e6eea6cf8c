#include "data/tables/spare_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<SpareItem> SpareItems::Parse(std::string_view text) {
  return ParseTableText<SpareItem>(text, COLUMN_COUNT, [](const auto& cells, SpareItem& record, std::string&) {
    record.spareId = cells[0];
    record.spareDescriptionJP = cells[1];
    record.spareDescriptionEN = cells[2];
    return true;
  });
}

void SpareItems::LoadFromText(std::string_view text) {
  ParsedTable<SpareItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  spareItems = std::move(table.records);
}

void SpareItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

const SpareItem* SpareItems::GetSpareItemFromId(std::string_view id) { return FindRecordById(spareItems, &SpareItem::spareId, id); }

int SpareItems::GetSpareItemIndexFromId(std::string_view id) { return FindRecordIndexById(spareItems, &SpareItem::spareId, id); }

const SpareItem* SpareItems::GetSpareItemAtIndex(int index) { return RecordAtIndex(spareItems, index); }

}  // namespace velmora
