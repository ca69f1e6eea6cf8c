/*
 * Applies the results of a solved puzzle to the game manager in a fixed order. The flag is set
 * before the popup and the view are refreshed, and the save comes last so that it follows both the
 * flag and the removal of a used-up item.
 */
#include "gimmicks/unlock_item.h"

#include <array>
#include <string>
#include <utility>

#include "controller/game_manager.h"
#include "data/tables/gimmick_items.h"

namespace velmora {
namespace {

// Puzzles whose solution uses up an item of the inventory.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kUsedUpItems = {{
    {"gimmick006", "item028"},
    {"gimmick007", "item032"},
    {"gimmick016", "item047"},
}};
// The puzzle whose solved flag the view around it shows (the clock's face swings open).
constexpr std::string_view kRefreshesView = "gimmick002";

// The last entry of popupItems counts as the one in front. The emptiness test has to precede
// back(), and the id comparison keeps another puzzle's popup from being taken for this one.
bool PopupInFront(const GameManager& manager, std::string_view gimmickId) {
  const platform::Node* dialog = manager.popupDialog3.get();
  if (!dialog || !dialog->activeSelf() || manager.popupItems.empty()) return false;
  const PopupItem& front = manager.popupItems.back();
  return front.popupType == PopupType::GIMMICK && front.popupGimmickItem &&
         front.popupGimmickItem->gimmickId == gimmickId;
}

}  // namespace

void UnlockItem(GameManager& manager, std::string_view gimmickId) {
  if (gimmickId.empty()) return;
  manager.SetFlag(gimmickId, true);
  if (PopupInFront(manager, gimmickId)) manager.RefreshForPopupContents(true);

  // A puzzle without a table row, or with an empty message, skips only the message; the steps
  // below still run.
  if (const auto row = GimmickItems::GetGimmickItemFromId(gimmickId)) {
    const std::string message = manager.Localized(row->gimmickUnlockMessageJP, row->gimmickUnlockMessageEN);
    if (!message.empty()) manager.CreateAndOpenMessages(PopupType::MESSAGE, {message});
  }

  for (const auto& [id, item] : kUsedUpItems) {
    if (id == gimmickId) manager.RemoveKeyItem(std::string(item));
  }
  if (gimmickId == kRefreshesView) {
    if (platform::Node* view = manager.CurrentMainView()) manager.RefreshItemAndObjectInRoom(view);
  }

  if (manager.AutoSave) manager.SaveProcess(false);
}

}  // namespace velmora
