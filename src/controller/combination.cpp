// Items change in the item popup: combined with the selected item, turned into another item, or
// taken apart into what they were made of. Which items do so is data of the item table.
#include <algorithm>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/tables/key_items.h"

namespace velmora {
namespace {

bool HasIds(const std::optional<std::vector<std::string>>& ids) { return ids && !ids->empty(); }

// Takes one copy of `keyId`: a count above one goes down, the last copy leaves the list.
void TakeOneCopy(std::vector<KeyItem>& held, std::string_view keyId) {
  auto it = std::find_if(held.begin(), held.end(), [keyId](const KeyItem& item) { return item.keyId == keyId; });
  if (it == held.end()) return;
  if (it->keyCount > 1) {
    it->keyCount -= 1;
  } else {
    held.erase(it);
  }
}

int HeldCount(const std::vector<KeyItem>& held, std::string_view keyId) {
  for (const KeyItem& item : held) {
    if (item.keyId == keyId) return item.keyCount;
  }
  return 0;
}

// The first product whose materials hold both `a` and `b` (each used once), among the products
// that either lists, in that order.
std::optional<KeyItem> FindProduct(const KeyItem& a, const KeyItem& b) {
  std::vector<KeyItem> candidates;
  for (const KeyItem* source : {&a, &b}) {
    for (const std::string& id : *source->keySynthesisItemIdList) {
      for (const KeyItem& row : KeyItems::keyItems) {
        if (row.keyId == id) candidates.push_back(row);
      }
    }
  }
  for (const KeyItem& candidate : candidates) {
    if (!candidate.keyMaterialItemIdList) continue;
    std::vector<std::string> pair = {a.keyId, b.keyId};
    for (const std::string& material : *candidate.keyMaterialItemIdList) {
      auto it = std::find(pair.begin(), pair.end(), material);
      if (it != pair.end()) pair.erase(it);
      if (pair.empty()) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace

// Puts the held items back as they were when an exchange could not be completed, so that a full
// inventory never costs the player an item.
void GameManager::RestoreHeldItems(const std::vector<KeyItem>& before) {
  saveData.itemDatas = before;
  RefreshItemListDisplay(true, false, nullptr);
}

// Whether the cell tapped last holds the item `keyId`: the tool or ingredient a rule requires.
bool GameManager::LastTappedCellHolds(const std::string& keyId) const {
  const auto& held = saveData.itemDatas;
  return selectedItemIndex >= 0 && selectedItemIndex < static_cast<int>(held.size()) &&
         held[selectedItemIndex].keyId == keyId;
}

bool GameManager::CheckAndSynthesizeItemInPopupDialog1() {
  if (!IsShown(popupDialog1) || !currentItemInPopup || !selectedItemFlag || !currentSelectedItem) return false;
  const KeyItem a = *currentItemInPopup;
  const KeyItem b = *currentSelectedItem;
  if (!HasIds(a.keySynthesisItemIdList) || !HasIds(b.keySynthesisItemIdList)) return false;
  const std::optional<KeyItem> product = FindProduct(a, b);
  if (!product) return false;
  if (HeldCount(saveData.itemDatas, a.keyId) <= 0 || HeldCount(saveData.itemDatas, b.keyId) <= 0) return false;
  const std::vector<KeyItem> before = saveData.itemDatas;
  TakeOneCopy(saveData.itemDatas, a.keyId);
  TakeOneCopy(saveData.itemDatas, b.keyId);
  if (!AddKeyItem(product->keyId, true, true)) {
    // No cell for the product: the two items stay the player's.
    RestoreHeldItems(before);
    return false;
  }
  RemovePopupItem1InForeground();
  OpenPopupArea();
  CancelSelectedItemInList(lastSelectedItemIndex);
  return true;
}

bool GameManager::CheckAndChangeItemInPopupDialog1(const std::string& receivedRequiredItemId,
                                                   const std::string& receivedItemId) {
  if (!IsShown(popupDialog1) || !currentItemInPopup || currentItemInPopup->keyId.empty()) return false;
  const KeyItem changed = *currentItemInPopup;
  std::string line = IsJapanese() ? changed.keyNameJP + "からアイテムを取り出した"
                                  : "You disassembled " + changed.keyNameEN + ".";
  const std::vector<KeyItem> before = saveData.itemDatas;
  if (!receivedRequiredItemId.empty()) {
    if (!LastTappedCellHolds(receivedRequiredItemId)) return false;
    if (receivedRequiredItemId == "item010") {
      RemoveKeyItem("item010");
      line = IsJapanese() ? "注射器に薬品を入れた！" : "You put the medicine into the syringe.";
    }
  }
  if (!RemoveKeyItem(changed.keyId) || !KeyItems::GetKeyItemFromId(receivedItemId)) {
    RestoreHeldItems(before);
    return false;
  }
  RefreshForPopupContents(true);
  if (!AddKeyItem(receivedItemId, false, false)) {
    RestoreHeldItems(before);
    return false;
  }
  CreatePopupItem(false, PopupType::MESSAGE, line, false, false, nullptr, nullptr, nullptr, {});
  OpenPopupArea();
  return true;
}

bool GameManager::CheckAndDisassembleItemInPopupDialog1(const std::string& receivedItemId) {
  if (!IsShown(popupDialog1) || !currentItemInPopup || !HasIds(currentItemInPopup->keyMaterialItemIdList)) {
    return false;
  }
  const KeyItem taken = *currentItemInPopup;
  if (!receivedItemId.empty() && !(selectedItemFlag && LastTappedCellHolds(receivedItemId))) return false;
  if (HeldCount(saveData.itemDatas, taken.keyId) <= 0) return false;
  const std::vector<KeyItem> before = saveData.itemDatas;
  TakeOneCopy(saveData.itemDatas, taken.keyId);
  bool gave = false;
  for (const std::string& material : *taken.keyMaterialItemIdList) {
    if (KeyItems::GetKeyItemFromId(material)) gave = AddKeyItem(material, true, false) || gave;
  }
  if (!gave) {
    RestoreHeldItems(before);
    return false;
  }
  RemovePopupItem1InForeground();
  OpenPopupArea();
  CancelSelectedItemInList(lastSelectedItemIndex);
  return gave;
}

}  // namespace velmora
