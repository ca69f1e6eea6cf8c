#include "data/tables/key_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<KeyItem> KeyItems::Parse(std::string_view text) {
  return ParseTableText<KeyItem>(text, COLUMN_COUNT, [](const auto& cells, KeyItem& item, std::string& problem) {
    const std::optional<int> count = ParseTableInt(cells[6]);
    if (!count) {
      problem = "keyCount \"" + std::string(cells[6]) + "\" is not an integer";
      return false;
    }
    item.keyId = cells[0];
    item.keyIconFileName = cells[1];
    item.keyNameJP = cells[2];
    item.keyNameEN = cells[3];
    item.keyDescriptionJP = cells[4];
    item.keyDescriptionEN = cells[5];
    item.keyCount = *count;
    item.keySynthesisItemIdList = ParseTableIdList(cells[7]);
    item.keyMaterialItemIdList = ParseTableIdList(cells[8]);
    return true;
  });
}

void KeyItems::LoadFromText(std::string_view text) {
  ParsedTable<KeyItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  keyItems = std::move(table.records);
}

void KeyItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

const KeyItem* KeyItems::GetKeyItemFromId(std::string_view id) {
  return FindRecordById(keyItems, &KeyItem::keyId, id);
}

}  // namespace velmora
