// What a view shows: room templates are built fresh each time, so the game state is put back on
// them whenever a view is shown. Taken objects stay hidden, changed objects show their changed
// picture, and the special objects follow their flags.
#include "controller/game_manager.h"
#include "controller/room_keys.h"
#include "controller/scene_access.h"
#include "controller/flagged_object_rules.h"
#include "data/tables/key_items.h"
#include "data/tables/object_items.h"
#include "platform/core/log.h"
#include "platform/render/graphic.h"
#include "platform/render/sprite_atlas.h"

namespace velmora {
namespace {

// Gives the node the sprite `name` of the atlas, on its sprite renderer or else its UI image.
bool SwapSprite(platform::Node& node, const platform::SpriteAtlas* atlas, std::string_view name) {
  auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
  if (!sprite) {
    platform::LogError("view refresh: no object picture \"" + std::string(name) + "\" for the node \"" +
                       node.path() + "\"");
    return false;
  }
  if (auto* renderer = node.GetComponent<platform::SpriteRenderer>()) {
    renderer->SetSprite(std::move(sprite));
  } else if (auto* image = node.GetComponent<platform::UiImage>()) {
    image->SetSprite(std::move(sprite));
  }
  return true;
}

}  // namespace

void GameManager::RefreshItemAndObjectInRoom(platform::Node* baseParent) {
  platform::Node* eventArea = ChildAt(baseParent, "EventArea");
  if (!eventArea) return;
  const std::string& view = baseParent->name();
  for (platform::Node* eventNode : eventArea->children()) {
    for (platform::Node* child : eventNode->children()) {
      const bool isItem = child->name() == "Item";
      if (!isItem && child->name() != "Object") continue;
      const std::string pictureName(PictureName(*child));
      if (pictureName.empty()) continue;
      const TrimmedPictureName trimmed = TrimStateLetter(pictureName);
      const std::string key = RoomObjectKey(view, eventNode->name(), child->name(), trimmed.name);
      if (isItem) {
        Show(child, !GetFlag(key));
        continue;
      }
      const auto record = ObjectItems::GetObjectItemFromId(trimmed.name);
      if (record && !record->objectRelationalId.empty()) {
        // An object that changes its look once its key is set.
        CheckAndSetupExceptedObject(trimmed.name, view, *child);
        if (GetFlag(key)) {
          const std::string changed = record->objectRelationalId + (trimmed.letterDropped ? "a" : "");
          SwapSprite(*child, spriteAtlasObject.get(), changed);
          CheckAndSetupExceptedObject(record->objectRelationalId, view, *child);
        }
        continue;
      }
      // An object that disappears once its key is set.
      CheckAndSetupExceptedObject(trimmed.name, view, *child);
      if (GetFlag(key)) {
        Show(child, false);
        Show(eventNode->Find("TouchPoint"), false);
      } else {
        Show(child, true);
      }
    }
  }
}

bool GameManager::CheckAndSetupExceptedObject(std::string_view keyName, std::string_view roomId,
                                              platform::Node& exObject) {
  const auto rule = FindSpecialObjectRule(keyName, roomId);
  if (!rule) return false;
  if (!rule->gate.empty() && !GetFlag(rule->gate)) {
    ChangeColorForImageAndSprite(false, exObject);
    return false;
  }
  const bool set = GetFlag(rule->flag);
  ChangeColorForImageAndSprite(rule->kind == SpecialObjectRule::Kind::ShownWhenSet ? set : !set, exObject);
  return false;
}

void GameManager::RefreshItemInfo() {
  for (KeyItem& held : saveData.itemDatas) {
    const auto row = KeyItems::GetKeyItemFromId(held.keyId);
    if (!row) continue;
    held.keyIconFileName = row->keyIconFileName;
    held.keyNameJP = row->keyNameJP;
    held.keyNameEN = row->keyNameEN;
    held.keyDescriptionJP = row->keyDescriptionJP;
    held.keyDescriptionEN = row->keyDescriptionEN;
    held.keySynthesisItemIdList = row->keySynthesisItemIdList;
    held.keyMaterialItemIdList = row->keyMaterialItemIdList;
  }
}

}  // namespace velmora
