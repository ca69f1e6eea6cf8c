#include "data/tables/object_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<ObjectItem> ObjectItems::Parse(std::string_view text) {
  return ParseTableText<ObjectItem>(text, COLUMN_COUNT, [](const auto& cells, ObjectItem& record, std::string&) {
    record.objectId = cells[0];
    record.objectDescriptionJP = cells[1];
    record.objectDescriptionEN = cells[2];
    record.objectRelationalId = cells[3];
    return true;
  });
}

void ObjectItems::LoadFromText(std::string_view text) {
  ParsedTable<ObjectItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  objectItems = std::move(table.records);
}

void ObjectItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

const ObjectItem* ObjectItems::GetObjectItemFromId(std::string_view id) { return FindRecordById(objectItems, &ObjectItem::objectId, id); }

int ObjectItems::GetObjectItemIndexFromId(std::string_view id) { return FindRecordIndexById(objectItems, &ObjectItem::objectId, id); }

const ObjectItem* ObjectItems::GetObjectItemAtIndex(int index) { return RecordAtIndex(objectItems, index); }

}  // namespace velmora
