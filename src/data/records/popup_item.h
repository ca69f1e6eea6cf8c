#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/gimmick_item.h"
#include "data/records/key_item.h"
#include "data/records/spare_item.h"

namespace velmora {

// Values of PopupItem::popupType.
namespace PopupType {
inline constexpr int MESSAGE = 0;
inline constexpr int ITEM = 1;
inline constexpr int SPARE = 2;
inline constexpr int GIMMICK = 3;
// A message on the alternate (narration) background.
inline constexpr int NARRATION = 4;
}  // namespace PopupType

// One entry of the stack of open popups.
struct PopupItem {
  // The number of popups on the stack plus one, when it was created.
  int popupNumber = 0;
  int popupType = PopupType::MESSAGE;
  // Message lines; the last one is shown and removed first.
  std::vector<std::string> popupCustomTextList;
  // The popup presents a newly obtained item...
  bool getNewItemFlag = false;
  // ...that came from combining two items.
  bool synthItemFlag = false;
  // The obtain sound is still to be played.
  bool soundFlag = true;
  std::optional<KeyItem> popupKeyItem;
  std::optional<SpareItem> popupSpareItem;
  std::optional<GimmickItem> popupGimmickItem;
  std::string popupImageStateCode;

  bool operator==(const PopupItem&) const = default;
};

}  // namespace velmora
