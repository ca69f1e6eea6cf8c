// The inventory bar: the held items in their cells, with counts, the selection of an item by
// tapping its cell, the scroll arrows, and the burst that greets a newly obtained item.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/tables/key_items.h"
#include "effects/blinkers.h"
#include "platform/input/grid_layout.h"
#include "platform/render/graphic.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace velmora {
namespace {

// Five cells show at a time; a first visible cell of 15 shows the last five of twenty.
constexpr int kVisibleCells = 5;
constexpr int kLastFirstVisibleCell = 15;

// Null when the cell lacks that child or the child has no image component, so callers test the
// result before using it.
platform::UiImage* ImageOf(platform::Node* cell, std::string_view child) {
  platform::Node* node = ChildAt(cell, child);
  return node ? node->GetComponent<platform::UiImage>() : nullptr;
}

platform::TextLabel* CountLabelOf(platform::Node* cell) {
  platform::Node* node = ChildAt(cell, "Text");
  return node ? node->GetComponent<platform::TextLabel>() : nullptr;
}

// True only if the node and everything above it are active. The clearing pass of a full refresh
// asks for activeSelf instead, which looks at the node's own switch alone.
bool ShownInHierarchy(const platform::Node* node) { return node && node->activeInHierarchy(); }

// A single item shows no number: 1 gives an empty text, 2 gives "2".
std::string CountText(int count) { return count > 1 ? std::to_string(count) : std::string(); }

// The held entry with `keyId`, or nothing.
KeyItem* FindHeld(std::vector<KeyItem>& held, std::string_view keyId) {
  // The pointer leads into the caller's vector, so a later push_back or erase can leave it
  // dangling.
  for (KeyItem& item : held) {
    if (item.keyId == keyId) return &item;
  }
  return nullptr;
}

// Drops the last character, so "icon5a" becomes "icon5". An empty name is returned as it is,
// because size() - 1 would wrap around.
std::string_view WithoutLast(std::string_view name) {
  return name.empty() ? name : name.substr(0, name.size() - 1);
}

// A result of 0 means there is no grid to measure, and the caller then leaves the scroll position
// alone.
float GridPitch(platform::Node* container) {
  const auto* grid = container ? container->GetComponent<platform::GridLayout>() : nullptr;
  return grid ? grid->pitchX() : 0.0f;
}

}  // namespace

int GameManager::ItemCellCount() const {
  const platform::Node* cells = Live(content);
  return cells ? cells->childCount() : 0;
}

// An index outside the cells gives null rather than an out-of-range access.
platform::Node* GameManager::ItemCell(int index) const {
  const platform::Node* cells = Live(content);
  return cells && index >= 0 && index < cells->childCount() ? cells->child(index) : nullptr;
}

// Adds one unit of the item to the save, shows it in the bar and then prepares its popup. An
// unknown id changes nothing. A null from RefreshItemListDisplay means that no cell was found for
// the item, and the popup steps are then skipped.
bool GameManager::AddKeyItem(const std::string& eventId, bool allRefresh, bool synthFlag) {
  const auto row = KeyItems::GetKeyItemFromId(eventId);
  if (!row) return false;
  std::vector<KeyItem>& held = saveData.itemDatas;
  if (KeyItem* existing = FindHeld(held, eventId)) {
    existing->keyCount += 1;
    // Copied after the increment, so the bar gets the new count: a second unit is shown as 2.
    const KeyItem shown = *existing;
    if (!RefreshItemListDisplay(allRefresh, true, &shown)) return false;
  } else {
    KeyItem entry = *row;
    entry.keyCount = 1;
    held.push_back(entry);
    if (!RefreshItemListDisplay(allRefresh, false, &entry)) {
      // No cell took the new item, so the entry just appended comes off again; it is still the
      // last one.
      held.pop_back();
      return false;
    }
  }
  const KeyItem obtained = *FindHeld(held, eventId);
  ChangeItemInPopupDialog1(obtained.keyId);
  PrepareOpenItemInPopupDialog1(obtained, true, synthFlag);
  return true;
}

// Takes away one unit: a count of 3 becomes 2, while a count of 1 removes the whole entry. An
// empty id or an item not held returns false with nothing changed.
bool GameManager::RemoveKeyItem(const std::string& keyId) {
  std::vector<KeyItem>& held = saveData.itemDatas;
  auto it = std::find_if(held.begin(), held.end(), [&keyId](const KeyItem& item) { return item.keyId == keyId; });
  if (keyId.empty() || it == held.end() || it->keyCount <= 0) return false;
  if (it->keyCount > 1) {
    it->keyCount -= 1;
  } else {
    held.erase(it);
  }
  // Erasing an entry moves the later ones down by one, so every cell is redrawn. The selection is
  // dropped afterwards because its index may now belong to another item.
  RefreshItemListDisplay(true, false, nullptr);
  CancelSelectedItemInList(lastSelectedItemIndex);
  return true;
}

// Draws held items into the cells in one of three ways and returns the "Image" node of the cell
// that shows `item`, or null if none does. A full refresh rebuilds the bar from the save, a known
// item only gets a new count, and a new item goes into the first free cell.
platform::Node* GameManager::RefreshItemListDisplay(bool allRefresh, bool alreadyExist, const KeyItem* item) {
  platform::Node* result = nullptr;
  const int cellCount = ItemCellCount();
  const auto putIcon = [this](platform::UiImage& image, const std::string& iconName) {
    image.SetSprite(spriteAtlasItem ? spriteAtlasItem->GetSprite(iconName) : nullptr);
  };
  if (allRefresh) {
    for (int i = 0; i < cellCount; ++i) {
      platform::Node* cell = ItemCell(i);
      platform::Node* image = ChildAt(cell, "Image");
      // A cell whose image is already off counts as cleared and is skipped.
      if (!image || !image->activeSelf()) continue;
      if (auto* picture = ImageOf(cell, "Image")) picture->SetSprite(nullptr);
      if (auto* label = CountLabelOf(cell)) label->text.clear();
      Show(ChildAt(cell, "Text"), false);
      Show(image, false);
    }
    const std::vector<KeyItem>& held = saveData.itemDatas;
    // Cell i shows entry i, the same pairing TouchItemInList relies on. Entries beyond the last
    // cell are not drawn.
    for (int i = 0; i < cellCount && i < static_cast<int>(held.size()); ++i) {
      platform::Node* cell = ItemCell(i);
      if (auto* picture = ImageOf(cell, "Image")) putIcon(*picture, held[i].keyIconFileName);
      if (auto* label = CountLabelOf(cell)) label->text = CountText(held[i].keyCount);
      Show(ChildAt(cell, "Text"), true);
      Show(ChildAt(cell, "Image"), true);
      if (item && !result) {
        // Icons that differ only in their last character count as the same: a held "icon5a"
        // matches both "icon5" and "icon5b". The first match wins.
        const std::string_view icon = WithoutLast(held[i].keyIconFileName);
        if (icon == item->keyIconFileName || icon == WithoutLast(item->keyIconFileName)) result = ChildAt(cell, "Image");
      }
    }
  } else if (alreadyExist && item) {
    for (int i = 0; i < cellCount && !result; ++i) {
      platform::Node* cell = ItemCell(i);
      const auto* picture = ImageOf(cell, "Image");
      // The cell is recognised by the sprite it shows, not by its index, so the sprite name has to
      // equal the icon file name exactly.
      if (!picture || !ShownInHierarchy(ChildAt(cell, "Image")) || picture->spriteName() != item->keyIconFileName) continue;
      if (auto* label = CountLabelOf(cell)) label->text = std::to_string(item->keyCount);
      Show(ChildAt(cell, "Text"), true);
      result = ChildAt(cell, "Image");
    }
  } else if (item) {
    for (int i = 0; i < cellCount && !result; ++i) {
      platform::Node* cell = ItemCell(i);
      platform::Node* image = ChildAt(cell, "Image");
      // The first cell without a visible image takes the item. This agrees with the entry's place
      // at the end of the held list only while the shown icons are packed from the first cell on.
      if (!image || ShownInHierarchy(image)) continue;
      if (auto* picture = ImageOf(cell, "Image")) putIcon(*picture, item->keyIconFileName);
      Show(image, true);
      result = image;
    }
  }
  // Comes after the icons are settled, since each background depends on whether its icon is
  // visible.
  SetCellBackgrounds();
  return result;
}

void GameManager::SetCellBackgrounds() {
  for (int i = 0; i < ItemCellCount(); ++i) {
    platform::Node* cell = ItemCell(i);
    auto* background = ImageOf(cell, "BackgroundImage");
    if (!background) continue;
    const std::string_view wanted = ShownInHierarchy(ChildAt(cell, "Image")) ? "bg_item02" : "bg_item01";
    // Cells that already have the right background are not assigned a sprite again.
    if (background->spriteName() == wanted) continue;
    background->SetSprite(spriteAtlasParts ? spriteAtlasParts->GetSprite(wanted) : nullptr);
  }
}

// Empties the cells on screen only; the held items in the save and the selection stay as they are.
void GameManager::ResetItemListDisplay() {
  for (int i = 0; i < ItemCellCount(); ++i) {
    platform::Node* cell = ItemCell(i);
    if (auto* picture = ImageOf(cell, "Image")) picture->SetSprite(nullptr);
    if (auto* label = CountLabelOf(cell)) label->text.clear();
    Show(ChildAt(cell, "Text"), false);
    Show(ChildAt(cell, "Image"), false);
    if (auto* background = ImageOf(cell, "BackgroundImage")) {
      background->SetSprite(spriteAtlasParts ? spriteAtlasParts->GetSprite("bg_item01") : nullptr);
    }
  }
}

// Repeated taps on one cell step through a cycle: the first selects the item, the second opens its
// popup if that popup holds the selected item, and the third drops the selection. Tapping another
// filled cell starts again with that item.
void GameManager::TouchItemInList(int index) {
  if (IsShown(MessageArea) && !IsShown(popupDialog1) && !IsShown(popupDialog2) && !IsShown(popupDialog3)) {
    if (GetItemTypeInForegroundPopup() == PopupType::NARRATION) return;
    // Also true for an empty list, in which case the message area is simply closed. The tap then
    // goes on to the selection below.
    const bool onlyMessages = std::all_of(popupItems.begin(), popupItems.end(),
                                          [](const PopupItem& p) { return p.popupType == PopupType::MESSAGE; });
    if (onlyMessages) {
      // The messages go all at once, and with them everything they put over the room.
      popupItems.clear();
      ClosePopupArea();
    }
  }
  // The index is checked against the held items, not the cells, so a tap on an empty cell ends
  // here.
  if (gettingItemFlag || IsShown(popupDialog3) || index < 0 ||
      index >= static_cast<int>(saveData.itemDatas.size())) {
    return;
  }
  selectedItemIndex = index;
  const KeyItem entry = saveData.itemDatas[index];
  platform::Node* cell = ItemCell(index);
  if (ShownInHierarchy(ChildAt(cell, "Image"))) {
    // The old frame goes off before the new one comes on; in the reverse order a second tap on the
    // same cell would hide its own frame.
    Show(ChildAt(ItemCell(lastSelectedItemIndex), "Frame"), false);
    Show(ChildAt(cell, "Frame"), true);
    if (selectedItemFlag && index == lastSelectedItemIndex) {
      ChangeItemInPopupDialog1(entry.keyId);
      const bool sameItem = currentItemInPopup && currentSelectedItem &&
                            currentItemInPopup->keyId == currentSelectedItem->keyId;
      if (!chainSelectedItemFlag && sameItem) {
        RemovePopupItem1InForeground();
        PrepareOpenItemInPopupDialog1(entry, false, false);
        OpenPopupArea();
        chainSelectedItemFlag = true;
        PlaySoundEffect("se_openitem");
      } else {
        if (IsShown(popupDialog1)) RefreshForPopupContents(true);
        CancelSelectedItemInList(lastSelectedItemIndex);
        selectedItemFlag = false;
        chainSelectedItemFlag = false;
        PlaySoundEffect("se_selectitem");
      }
    } else {
      currentSelectedItem = entry;
      selectedItemFlag = true;
      chainSelectedItemFlag = false;
      PlaySoundEffect("se_selectitem");
    }
  }
  // Set last because CancelSelectedItemInList resets it to 0, and the next tap needs this index to
  // hide the right frame.
  lastSelectedItemIndex = index;
}

// Hides the frame of the given cell but clears the whole selection, whichever index is passed. The
// index 0 left behind does not mean that the first cell is selected; selectedItemFlag tells that.
void GameManager::CancelSelectedItemInList(int index) {
  platform::Node* frame = ChildAt(ItemCell(index), "Frame");
  if (ShownInHierarchy(frame)) Show(frame, false);
  lastSelectedItemIndex = 0;
  currentSelectedItem.reset();
  selectedItemFlag = false;
  chainSelectedItemFlag = false;
}

void GameManager::AnimationForGetNewItemInItemList(int index) {
  platform::Node* container = Live(headerScrollContent);
  auto* rect = container ? container->GetComponent<platform::RectTransform>() : nullptr;
  const float pitch = GridPitch(container);
  if (rect && pitch > 0.0f) {
    const platform::Vec2 position = rect->anchoredPosition();
    // The content moves left as the bar scrolls, so x is negative: with a pitch of 100, an x of
    // -300 makes cell 3 the first visible one.
    const int first = std::max(0, static_cast<int>(std::fabs(position.x) / pitch));
    const auto scrollTo = [&](int firstCell) {
      if (platform::Canvas* canvas = rect->canvas()) canvas->UpdateLayout();
      rect->SetAnchoredPosition({-static_cast<float>(firstCell) * pitch, position.y});
      OnChangedScrollByGetItem(index);
    };
    if (index >= first + kVisibleCells) {
      // Scrolls just far enough to make the cell the last visible one. With first at 3, index 9
      // lies past cells 3 to 7, so the bar moves to cell 5 and shows 5 to 9.
      scrollTo(index - (kVisibleCells - 1));
    } else if (index < first) {
      scrollTo(index);
    } else {
      OnChangedScrollByGetItem(first);
    }
  }
  auto* burst = Live(newItemEffect);
  platform::Node* image = ChildAt(ItemCell(index), "Image");
  if (burst && image) {
    // Read after the scrolling, which moves the image along with the content.
    const platform::Vec3 at = image->worldPosition();
    burst->node().SetWorldPosition({at.x, at.y, 10.0f});
    burst->Emit(1);
  }
}

void GameManager::OnChangedScrollByScroll(int position) {
  // A drag reports its position as zero or negative and other callers pass a positive one, so -3
  // and 3 mean the same cell. The left arrow is hidden at 0 and the right one from 15 on.
  const int first = std::abs(position);
  SetArrowAlpha(Live(arrowLeft), first > 0);
  SetArrowAlpha(Live(arrowRight), first < kLastFirstVisibleCell);
}

void GameManager::OnChangedScrollByGetItem(int position) { OnChangedScrollByScroll(position); }

void GameManager::SetArrowAlpha(platform::Node* arrow, bool opaque) {
  if (auto* image = arrow ? arrow->GetComponent<platform::UiImage>() : nullptr) {
    // Only the alpha changes; the arrow's node stays active.
    image->color = {1.0f, 1.0f, 1.0f, opaque ? 1.0f : 0.0f};
  }
}

// The bar starts at its first cell whenever the game view opens.
void GameManager::ResetInventoryScroll() {
  platform::Node* container = Live(headerScrollContent);
  if (auto* rect = container ? container->GetComponent<platform::RectTransform>() : nullptr) {
    if (platform::Canvas* canvas = rect->canvas()) canvas->UpdateLayout();
    rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
  }
  // Done even when the content is gone, so the arrows still show the start position: left hidden,
  // right visible.
  OnChangedScrollByScroll(0);
}

void GameManager::RestartArrowBlink() {
  for (const auto& arrow : {arrowLeft, arrowRight}) {
    platform::Node* node = Live(arrow);
    // An arrow that is gone or has no blinker is passed over, and the other one is still
    // restarted.
    if (auto* blinker = node ? node->GetComponent<ArrowBlinker>() : nullptr) {
      blinker->stopBlick();
      blinker->startBlick();
    }
  }
}

}  // namespace velmora
