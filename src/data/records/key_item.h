#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// An item: a row of "Text/items", and also a held entry in the inventory.
struct KeyItem {
  std::string keyId;
  std::string keyIconFileName;
  std::string keyNameJP;
  std::string keyNameEN;
  std::string keyDescriptionJP;
  std::string keyDescriptionEN;
  // Copies held; a held entry starts at 1.
  int keyCount = 0;
  // Items this one can be combined into; absent when the table cell is empty.
  std::optional<std::vector<std::string>> keySynthesisItemIdList;
  // Items this one is made of; absent when the table cell is empty.
  std::optional<std::vector<std::string>> keyMaterialItemIdList;

  bool operator==(const KeyItem&) const = default;
};

}  // namespace velmora
