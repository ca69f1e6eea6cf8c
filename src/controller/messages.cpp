// Messages: one line at a time in the message area, remarks about touched objects and the
// narration of first visits. A tap removes a line of a plain message; narration waits for the
// close button.
#include "controller/game_manager.h"
#include "controller/room_keys.h"
#include "controller/scene_access.h"
#include "data/tables/object_items.h"

namespace velmora {

void GameManager::CreateAndOpenMessages(int type, const std::vector<std::string>& messages) {
  for (std::size_t i = 0; i < messages.size(); ++i) {
    CreatePopupItem(i == 0, type, messages[i], false, false, nullptr, nullptr, nullptr, {});
  }
  OpenPopupArea();
}

bool GameManager::DisplayObjectMessage(platform::Node* rectTransform) {
  platform::Node* object = ChildAt(rectTransform, "Object");
  if (!object) return false;
  const std::string_view pictureName = ImagePictureName(*object);
  auto record = ObjectItems::GetObjectItemFromId(TrimStateLetter(pictureName).name);
  if (!record) record = ObjectItems::GetObjectItemFromId(pictureName);
  if (!record) return false;
  const std::string& remark = Localized(record->objectDescriptionJP, record->objectDescriptionEN);
  if (remark.empty()) return false;
  CreatePopupItem(true, PopupType::MESSAGE, remark, false, false, nullptr, nullptr, nullptr, {});
  OpenPopupArea();
  return false;
}

void GameManager::ChangeMessageBackgroundImage(int type) {
  platform::Node* area = Live(MessageArea);
  Show(ChildAt(area, "Image1"), type == PopupType::NARRATION);
  Show(ChildAt(area, "Image2"), type != PopupType::NARRATION);
}

bool GameManager::RemoveMessageOnlyItemInForegroundPopup(bool checkOnly) {
  if (popupItems.empty() || popupItems.back().popupType != PopupType::MESSAGE) return false;
  if (checkOnly) return true;
  PlaySoundEffect("se_button1");
  RefreshForPopupContents(true);
  return true;
}

void GameManager::ChangeColorForImageAndSprite(bool available, platform::Node& receivedObject) {
  SetPictureColor(receivedObject, {1.0f, 1.0f, 1.0f, available ? 1.0f : 0.0f});
}

}  // namespace velmora
