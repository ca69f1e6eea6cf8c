// Everything shown over the room goes through one stack of popup records: the item popup, the
// close-up popup, the puzzle popup and the messages. The foreground record picks the dialog and
// the line of text shown; closing the last record gives the room back.
#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/tables/gimmick_items.h"
#include "data/tables/key_items.h"
#include "data/tables/spare_items.h"
#include "platform/engine/engine.h"
#include "platform/render/picture_prefetch.h"
#include "platform/render/text_label.h"

namespace velmora {
namespace {

// Replaces empty text, so each line stored still takes one close to remove and the message area is
// not left blank.
const std::string kEmptyLine = "……。";

const std::string& OrEmptyLine(const std::string& text) { return text.empty() ? kEmptyLine : text; }

platform::TextLabel* MessageLabel(platform::Node* messageArea) {
  platform::Node* text = ChildAt(messageArea, "Text");
  return text ? text->GetComponent<platform::TextLabel>() : nullptr;
}

// Replaces the content node of a dialog's container with a fresh one from "Templates/<id>".
platform::Node* LoadDialogContent(platform::Engine& engine, platform::Node* dialog, std::string_view container,
                                  const std::string& id) {
  platform::Node* holder = ChildAt(dialog, container);
  if (!holder) return nullptr;
  // The old content goes before the new template is tried. If the template is missing, the dialog
  // stays empty and the caller gets null.
  holder->DestroyAllChildren();
  platform::Node* node = engine.Instantiate("Templates/" + id, holder);
  // The name matters beyond lookup: RefreshItemAndObjectInRoom uses the close-up's node name as
  // the first part of its flag keys.
  if (node) node->SetName(id);
  // The popup opens at once; the pictures it has not shown before arrive over the next frames.
  platform::PrefetchPictures(*dialog);
  return node;
}

// The last child of a container that is not waiting to be destroyed: the content just loaded.
platform::Node* LastContent(platform::Node* container) {
  if (!container) return nullptr;
  for (int i = container->childCount() - 1; i >= 0; --i) {
    platform::Node* node = container->child(i);
    // Right after a reload the container can still hold the old content, marked for destruction,
    // beside the new one. Skipping marked nodes keeps state changes from landing on content about
    // to vanish.
    if (!node->isDestroying()) return node;
  }
  return nullptr;
}

}  // namespace

// Pushes a new record, or adds a line to the foreground one, without showing anything;
// OpenPopupArea or RefreshForPopupContents does that. Lines go in at the back and are also shown
// from the back, so the line added last is read first. An ITEM, SPARE or GIMMICK call whose
// pointer is null adds no line, but with createNew its record is still on the stack.
void GameManager::CreatePopupItem(bool createNew, int type, const std::string& message, bool getNewItem,
                                  bool synthFlag, const KeyItem* keyItem, const SpareItem* spareItem,
                                  const GimmickItem* gimmickItem, const std::string& stateCode) {
  platform::Node* messageArea = Live(MessageArea);
  if (!messageArea) return;
  if (createNew) {
    PopupItem record;
    // Counts from one: with two records already stacked, the new one gets number 3.
    record.popupNumber = static_cast<int>(popupItems.size()) + 1;
    record.popupType = type;
    record.getNewItemFlag = getNewItem;
    record.synthItemFlag = synthFlag;
    record.soundFlag = true;
    record.popupImageStateCode = stateCode;
    popupItems.push_back(std::move(record));
  } else if (popupItems.empty()) {
    // With no record to continue, the line is dropped; back() on an empty stack would be
    // undefined.
    return;
  }
  PopupItem& record = popupItems.back();
  switch (type) {
    case PopupType::MESSAGE:
    case PopupType::NARRATION:
      record.popupCustomTextList.push_back(OrEmptyLine(message));
      break;
    case PopupType::ITEM:
      if (!keyItem) break;
      // A given message, such as the one about a newly gained item, takes the place of the item's
      // description.
      record.popupCustomTextList.push_back(
          message.empty() ? OrEmptyLine(Localized(keyItem->keyDescriptionJP, keyItem->keyDescriptionEN)) : message);
      record.popupKeyItem = *keyItem;
      break;
    case PopupType::SPARE:
      if (!spareItem) break;
      record.popupCustomTextList.push_back(
          OrEmptyLine(Localized(spareItem->spareDescriptionJP, spareItem->spareDescriptionEN)));
      // Stored as a copy, because PrepareOpenItemInPopupDialog2 passes the address of a local that
      // ends with its call.
      record.popupSpareItem = *spareItem;
      break;
    case PopupType::GIMMICK:
      if (!gimmickItem) break;
      record.popupCustomTextList.push_back(
          OrEmptyLine(Localized(gimmickItem->gimmickDescriptionJP, gimmickItem->gimmickDescriptionEN)));
      record.popupGimmickItem = *gimmickItem;
      break;
    default:
      record.popupCustomTextList.push_back(kEmptyLine);
      break;
  }
  if (auto* label = MessageLabel(messageArea)) label->text.clear();
}

// Shows the foreground record without using up a line. Once the message area is visible,
// RefreshMoveButtons returns early, so the move buttons hidden here stay hidden until
// ClosePopupArea.
void GameManager::OpenPopupArea() {
  if (!Live(MessageArea)) return;
  CloseAllMoveButtons();
  Show(MessageArea, true);
  Show(CloseButton, true);
  RefreshForPopupContents(false);
}

// Redraws from the foreground record, after removing one line if removeFlag is set. For a record
// with lines A and B over another record, the first removal drops B and shows A, the second drops
// A together with its record and shows the one below. Removing the last line of the last record
// closes the area.
void GameManager::RefreshForPopupContents(bool removeFlag) {
  if (popupItems.empty()) return;
  CloseAllMoveButtons();
  Show(popupBackground, true);
  if (removeFlag) {
    PopupItem& foreground = popupItems.back();
    // A record can have no lines; pop_back would then be undefined, and the next line removes the
    // record at once.
    if (!foreground.popupCustomTextList.empty()) foreground.popupCustomTextList.pop_back();
    if (foreground.popupCustomTextList.empty()) popupItems.pop_back();
  }
  if (popupItems.empty()) {
    ClosePopupArea();
    return;
  }
  // Fetched again, because the pop above may have destroyed the record that `foreground` refers
  // to.
  PopupItem& record = popupItems.back();
  if (auto* label = MessageLabel(Live(MessageArea))) {
    label->text = record.popupCustomTextList.empty() ? kEmptyLine : record.popupCustomTextList.back();
  }
  ChangeMessageBackgroundImage(record.popupType);
  platform::Node* itemDialog = Live(popupDialog1);
  switch (record.popupType) {
    case PopupType::ITEM:
      if (record.getNewItemFlag) {
        // Raised on each refresh, not just the first, since ButtonClickForClose clears it before
        // the next record comes up.
        gettingItemFlag = true;
        Show(ChildAt(itemDialog, "Container/Background/Frame01"), false);
        Show(ChildAt(itemDialog, "Container/Background/Frame02"), true);
        // A record is refreshed again when a popup above it closes. This flag limits the sound and
        // the loading of the item's picture to its first showing.
        if (record.soundFlag) {
          PlaySoundEffect(record.synthItemFlag ? "se_synthitem" : "se_getitem");
          record.soundFlag = false;
          // The picture of this record's item: a later record may have replaced it.
          if (record.popupKeyItem) ChangeItemInPopupDialog1(record.popupKeyItem->keyId);
        }
      } else {
        Show(ChildAt(itemDialog, "Container/Background/Frame01"), true);
        Show(ChildAt(itemDialog, "Container/Background/Frame02"), false);
      }
      Show(popupDialog1, true);
      Show(popupDialog2, false);
      Show(popupDialog3, false);
      break;
    case PopupType::SPARE:
      Show(popupDialog2, true);
      Show(popupDialog1, false);
      Show(popupDialog3, false);
      break;
    case PopupType::GIMMICK:
      Show(popupDialog3, true);
      Show(popupDialog1, false);
      Show(popupDialog2, false);
      break;
    // Messages and narration leave the dialogs as they are, so a remark made over an open item
    // keeps that item in view.
    default:
      break;
  }
}

// The stack is empty: everything over the room goes, the room takes touches again after a short
// pause (so that the tap that closed the popups cannot also touch the room), and running object
// actions end.
void GameManager::ClosePopupArea() {
  restrictTouchFlag = true;
  spaceTime = 0.0f;
  spaceFlag = true;
  Show(popupBackground, false);
  Show(popupDialog1, false);
  Show(popupDialog2, false);
  Show(popupDialog3, false);
  Show(MessageArea, false);
  Show(CloseButton, false);
  // Must follow the hiding of MessageArea: while that is visible, RefreshMoveButtons does nothing
  // and the player would have no move buttons.
  RefreshMoveButtons();
  RemoveAllActionItems();
}

// Searches from the oldest record upward and erases at most one, with all its lines. The erase
// invalidates the iterator, so the loop has to end there. The screen is not redrawn.
void GameManager::RemovePopupItem1InForeground() {
  for (auto it = popupItems.begin(); it != popupItems.end(); ++it) {
    if (it->popupType == PopupType::ITEM) {
      popupItems.erase(it);
      return;
    }
  }
}

// An empty stack also answers MESSAGE; a caller that must tell the two apart has to look at
// popupItems.
int GameManager::GetItemTypeInForegroundPopup() const {
  return popupItems.empty() ? PopupType::MESSAGE : popupItems.back().popupType;
}

// Checked before a record is pushed, so that none is stacked without a dialog to show it and a
// button to close it.
bool GameManager::PopupSceneReady(const platform::Ref<platform::Node>& dialog) const {
  return Live(dialog) && Live(MessageArea) && Live(CloseButton);
}

// Only stacks the record; unlike the other two Prepare methods it does not open the area, which is
// left to the caller. With getEvent the line is "You got the Key!" for an item named Key;
// otherwise it stays empty and CreatePopupItem uses the description.
void GameManager::PrepareOpenItemInPopupDialog1(const KeyItem& item, bool getEvent, bool synthFlag) {
  if (!PopupSceneReady(popupDialog1)) return;
  std::string line;
  if (getEvent) {
    line = IsJapanese() ? "『" + item.keyNameJP + "』を手に入れた" : "You got the " + item.keyNameEN + "!";
    const auto& held = saveData.itemDatas;
    for (int i = 0; i < static_cast<int>(held.size()); ++i) {
      // The position in the held items is the slot to animate, so the item must already be in the
      // save data; if it is not, the popup comes without the animation.
      if (held[i].keyId == item.keyId) {
        AnimationForGetNewItemInItemList(i);
        break;
      }
    }
  }
  CreatePopupItem(true, PopupType::ITEM, line, getEvent, synthFlag, &item, nullptr, nullptr, {});
}

// An unknown id opens nothing. The close-up itself is loaded by ChangeItemInPopupDialog2, which is
// not called from here.
void GameManager::PrepareOpenItemInPopupDialog2(const std::string& spareId) {
  const auto row = SpareItems::GetSpareItemFromId(spareId);
  if (!row || !PopupSceneReady(popupDialog2)) return;
  const SpareItem spare = *row;
  CreatePopupItem(true, PopupType::SPARE, {}, false, false, nullptr, &spare, nullptr, {});
  OpenPopupArea();
}

void GameManager::PrepareOpenItemInPopupDialog3(const std::string& gimmickId) {
  const auto row = GimmickItems::GetGimmickItemFromId(gimmickId);
  if (!row || !PopupSceneReady(popupDialog3)) return;
  const GimmickItem gimmick = *row;
  CreatePopupItem(true, PopupType::GIMMICK, {}, false, false, nullptr, nullptr, &gimmick, {});
  OpenPopupArea();
}

// The name serves both as template name and as key id. An id without a row clears
// currentItemInPopup, so it cannot keep pointing to the item shown before.
void GameManager::ChangeItemInPopupDialog1(const std::string& imageName) {
  platform::Node* dialog = Live(popupDialog1);
  if (!dialog) return;
  LoadDialogContent(engine(), dialog, "Container/Items", imageName);
  const auto row = KeyItems::GetKeyItemFromId(imageName);
  if (row) {
    currentItemInPopup = *row;
  } else {
    currentItemInPopup.reset();
  }
}

void GameManager::ChangeItemInPopupDialog2(const std::string& imageName) {
  platform::Node* dialog = Live(popupDialog2);
  if (!dialog) return;
  if (platform::Node* closeUp = LoadDialogContent(engine(), dialog, "Container/Spares", imageName)) {
    RefreshItemAndObjectInRoom(closeUp);
    // Repeated after the refresh, which can swap in changed pictures that the prefetch inside
    // LoadDialogContent came too early for.
    platform::PrefetchPictures(*closeUp);
  }
}

void GameManager::ChangeItemInPopupDialog3(const std::string& imageName) {
  platform::Node* dialog = Live(popupDialog3);
  if (!dialog) return;
  LoadDialogContent(engine(), dialog, "Container/Gimmicks", imageName);
}

// Shows the one child of the item's picture that is named by the suffix and hides its siblings.
// The result tells whether a state was shown.
bool GameManager::ChangeStateOfItemInPopupDialog1(const EventItem& receivedEventItem) {
  if (!receivedEventItem.eventRequirementId.empty() && currentSelectedItem &&
      currentSelectedItem->keyId != receivedEventItem.eventRequirementId) {
    return false;
  }
  platform::Node* picture = LastContent(ChildAt(Live(popupDialog1), "Container/Items"));
  if (!picture) return false;
  for (platform::Node* state : picture->children()) Show(state, false);
  platform::Node* wanted = picture->Find(receivedEventItem.eventIdSuffix);
  if (!wanted || receivedEventItem.eventIdSuffix.empty()) return false;
  Show(wanted, true);
  return true;
}

// Works like its counterpart for the first dialog, except that the states are the children of the
// close-up's EventArea.
bool GameManager::ChangeStateOfObjectInPopupDialog2(const std::string& receivedRequirementId,
                                                    const std::string& receivedEventIdSuffix) {
  if (!receivedRequirementId.empty() && currentSelectedItem && currentSelectedItem->keyId != receivedRequirementId) {
    return false;
  }
  platform::Node* closeUp = LastContent(ChildAt(Live(popupDialog2), "Container/Spares"));
  platform::Node* eventArea = ChildAt(closeUp, "EventArea");
  if (!eventArea || eventArea->childCount() == 0) return false;
  for (platform::Node* state : eventArea->children()) Show(state, false);
  platform::Node* wanted = eventArea->Find(receivedEventIdSuffix);
  if (!wanted || receivedEventIdSuffix.empty()) return false;
  Show(wanted, true);
  return true;
}

void GameManager::ButtonClickForClose() {
  // Both flags are cleared even if the click is then ignored. Clearing must come before the
  // refresh, which raises gettingItemFlag again when the next record is a new item.
  chainSelectedItemFlag = false;
  gettingItemFlag = false;
  if (gestureDownAndRemoveMessagePopupFlag) return;
  PlaySoundEffect("se_button1");
  // One click takes one line, so a popup with three lines needs three clicks.
  RefreshForPopupContents(true);
}

}  // namespace velmora
