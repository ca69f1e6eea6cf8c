/*
 * Runs the game scene inside a test, without a window, and gives tests the means to drive and
 * inspect it. Time passes only when Frames ticks the engine, so a test decides exactly how many
 * steps lie between an action and its check. Tap goes through the input queue like a player's
 * press, whereas Hold, Select and EnterNewGame call the controller or change its save data
 * directly. Most queries read the live scene or controller; SavedFlag reads the save file.
 */
#include "keyevents/game_scene_fixture.h"

#include "controller/room_manager.h"
#include "controller/scene_access.h"
#include "data/ids/define.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "data/tables/key_items.h"
#include "game/game.h"
#include "keyevents/fixture_content.h"
#include "platform/core/design_screen.h"
#include "platform/input/pointer_event.h"
#include "platform/physics/collider2d.h"
#include "platform/render/graphic.h"
#include "platform/render/render_module.h"
#include "platform/render/text_label.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/user_dirs.h"

namespace velmora::testing {

// The order matters: the content files, the user folders, the services and the component types
// must all be in place before the scene loads. The engine receives the content path in the
// initialiser, so content_ has to be constructed before engine_.
GameSceneTest::GameSceneTest() : engine_(content_.path()) {
  BuildFixtureContent(content_.path());
  // Sends preferences and saves to the test's own folder, away from those of the person running
  // it.
  platform::SetUserDirs({user_.path() / "config", user_.path() / "data"});

  platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
  platform::InstallRenderModule(engine_);
  RegisterGameComponents(engine_.registry());
  engine_.scenes().LoadSceneNow("Game");
  Frames(1);
  manager_ = GameManager::Instance();
  // A fatal assertion cannot be used in a constructor, so a missing controller is recorded as a
  // non-fatal failure.
  if (!manager_) ADD_FAILURE() << "the fixture scene has no controller";
}

GameSceneTest::~GameSceneTest() { platform::SetUserDirs({}); }

platform::RecordingMixer& GameSceneTest::mixer() {
  return static_cast<platform::RecordingMixer&>(engine_.Service<platform::Mixer>());
}

// Brings the scene to the point where play begins, with the opening story closed and the start
// menu hidden. ClearSounds comes last, so that a test hears only what it causes itself.
void GameSceneTest::EnterNewGame() {
  SetFlag("keM01", true);
  manager_->StartProcess();
  manager_->ClosePopupDialogStory("story001");
  manager_->StartFadeAnimation(FadeAnimation::FADE_IN_IM);
  Show(manager_->topView, false);
  Frames(1);
  ClearSounds();
}

void GameSceneTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.Tick(kStep);
}

// Rounds to the nearest frame, since a plain cast could lose one to float error: at sixty steps a
// second, 0.4 s may divide to 23.99 and must still give 24.
void GameSceneTest::Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

platform::Node& GameSceneTest::At(std::string_view path) {
  platform::Node* node = engine_.Find(path);
  if (!node) ADD_FAILURE() << "no node at " << path;
  return *node;
}

platform::Node& GameSceneTest::MainView() {
  platform::Node* view = manager_->CurrentMainView();
  if (!view) ADD_FAILURE() << "no main view";
  return *view;
}

// Searches from the newest child back and skips nodes being destroyed, which can still hang under
// their parent after a close-up has been closed. Null means that none is open.
platform::Node* GameSceneTest::CloseUp() {
  platform::Node* spares = ChildAt(Live(manager_->popupDialog2), "Container/Spares");
  if (!spares) return nullptr;
  for (int i = spares->childCount() - 1; i >= 0; --i) {
    if (!spares->child(i)->isDestroying()) return spares->child(i);
  }
  return nullptr;
}

// Down and up are queued at the node's own position and handled in the one frame that follows. The
// press is aimed at a point on the screen, not at the node, so an object lying above it can
// receive the tap first.
void GameSceneTest::Tap(const platform::Node& node) {
  const platform::Vec3 world = node.worldPosition();
  const platform::Vec2 screen = platform::WorldToScreen({world.x, world.y}, {0.0f, 0.0f});
  auto& input = engine_.Service<platform::InputQueue>();
  input.Push({platform::PointerEvent::Kind::Down, screen, 0});
  input.Push({platform::PointerEvent::Kind::Up, screen, 0});
  Frames(1);
}

// Replaces the view object's rules with a single LOOK_SPARE rule and taps it, so any object with a
// TouchEvent can open any close-up. The old rules are not put back.
platform::Node& GameSceneTest::OpenCloseUp(std::string_view viewNode, const std::string& spareId) {
  platform::Node* opener = MainView().Find("EventArea/" + std::string(viewNode));
  if (!opener) ADD_FAILURE() << "no view object " << viewNode;
  auto* rules = opener->GetComponent<TouchEvent>();
  EventItem look;
  look.eventType = EventType::LOOK_SPARE;
  look.eventId = spareId;
  rules->eventItemList = {look};
  Tap(*opener);
  platform::Node* closeUp = CloseUp();
  if (!closeUp || closeUp->name() != spareId) ADD_FAILURE() << "the close-up " << spareId << " did not open";
  return *closeUp;
}

platform::Node& GameSceneTest::AddEventNode(platform::Node& viewOrCloseUp, const std::string& name,
                                            const std::string& picture, std::vector<EventItem> rules,
                                            platform::Vec2 position) {
  platform::Node* area = viewOrCloseUp.Find("EventArea");
  if (!area) ADD_FAILURE() << viewOrCloseUp.name() << " has no EventArea";
  // The layer of the EventArea tells a close-up from a main view. It decides the collider size,
  // 120 by 120 against 1 by 1, and whether the picture is a UiImage or a SpriteRenderer.
  const bool popup = area->layer() == engine_.registry().layers().FromName("SparePopup");
  platform::Node* eventNode = engine_.CreateNode(name, area);
  eventNode->SetLayer(area->layer());
  eventNode->localPosition = {position.x, position.y, 0.0f};
  eventNode->AddComponent<TouchEvent>()->eventItemList = std::move(rules);
  eventNode->AddComponent<platform::BoxCollider2D>()->size = popup ? platform::Vec2{120.0f, 120.0f}
                                                                     : platform::Vec2{1.0f, 1.0f};
  platform::Node* object = engine_.CreateNode("Object", eventNode);
  object->SetLayer(area->layer());
  // The sprite has a name and no image data, which is enough for code that compares pictures by
  // name.
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = picture;
  if (popup) {
    object->AddComponent<platform::UiImage>()->SetSprite(sprite);
  } else {
    object->AddComponent<platform::SpriteRenderer>()->SetSprite(sprite);
  }
  return *eventNode;
}

EventItem GameSceneTest::KeyEventRule(const std::string& id, platform::Node* linked1, platform::Node* linked2) {
  EventItem rule;
  rule.eventType = EventType::KEY_EVENT;
  rule.eventId = id;
  rule.eventLinkedObject1 = linked1;
  rule.eventLinkedObject2 = linked2;
  return rule;
}

// Closes popups from the top until one of the given type is uppermost or none is left; if it is
// already on top, nothing is closed. The wait of 0.4 s follows in either case.
void GameSceneTest::CloseUntil(int type) {
  while (!manager_->popupItems.empty() && manager_->popupItems.back().popupType != type) {
    manager_->ButtonClickForClose();
  }
  Seconds(0.4f);
}

// Copies the item's table row and appends it with the given count. It does not merge: holding one
// id twice makes two records, and HeldCount reports the first. The refresh is needed because the
// save data was changed behind the controller's back.
void GameSceneTest::Hold(const std::string& itemId, int count) {
  const std::optional<KeyItem> row = KeyItems::GetKeyItemFromId(itemId);
  if (!row) {
    ADD_FAILURE() << "no item " << itemId;
    return;
  }
  KeyItem held = *row;
  held.keyCount = count;
  manager_->saveData.itemDatas.push_back(held);
  manager_->RefreshItemListDisplay(true, false, nullptr);
}

void GameSceneTest::Select(const std::string& itemId) {
  // Touching the selected item again would open its popup instead.
  if (manager_->currentSelectedItem && manager_->currentSelectedItem->keyId == itemId) return;
  const auto& held = manager_->saveData.itemDatas;
  for (int i = 0; i < static_cast<int>(held.size()); ++i) {
    if (held[i].keyId == itemId) {
      // The item's index in itemDatas serves as its position in the displayed list.
      manager_->TouchItemInList(i);
      return;
    }
  }
  ADD_FAILURE() << "not held: " << itemId;
}

int GameSceneTest::HeldCount(std::string_view itemId) const {
  for (const KeyItem& item : manager_->saveData.itemDatas) {
    if (item.keyId == itemId) return item.keyCount;
  }
  return 0;
}

// Loads the file afresh, so a flag set since the last save does not show. The maps are stored in
// text form and must be restored before Find can see their keys. An absent flag and a false one
// both give false.
bool GameSceneTest::SavedFlag(const std::string& key) const {
  SaveData saved = SaveFileStore(platform::PersistentDataDir()).Load(Define::SAVE_FILE_NAME);
  RestoreMapsFromTextForms(saved);
  const bool* value = saved.gameBoolDatas.Find(key);
  return value && *value;
}

// A hidden message area gives an empty string, even if its label still holds the last text.
std::string GameSceneTest::Message() {
  platform::Node* text = ChildAt(Live(manager_->MessageArea), "Text");
  if (!IsShown(manager_->MessageArea) || !text) return {};
  return text->GetComponent<platform::TextLabel>()->text;
}

// Gives the lines in reading order. The newest record is at the back, and each record's texts are
// also stored last first, so both are walked backwards: records {"c"} and {"b", "a"} give a, b, c.
std::vector<std::string> GameSceneTest::MessageLines() const {
  std::vector<std::string> lines;
  for (auto record = manager_->popupItems.rbegin(); record != manager_->popupItems.rend(); ++record) {
    if (record->popupType != PopupType::MESSAGE) continue;
    lines.insert(lines.end(), record->popupCustomTextList.rbegin(), record->popupCustomTextList.rend());
  }
  return lines;
}

std::vector<std::string> GameSceneTest::Sounds() { return mixer().playedClipNames(); }

void GameSceneTest::ClearSounds() { mixer().ClearRecord(); }

// A node without a picture gives -1, which no real alpha between 0 and 1 can equal.
float GameSceneTest::Alpha(const platform::Node& node) {
  if (const auto* image = node.GetComponent<platform::UiImage>()) return image->color.a;
  if (const auto* sprite = node.GetComponent<platform::SpriteRenderer>()) return sprite->color.a;
  return -1.0f;
}

void GameSceneTest::SetPictureAlpha(platform::Node& node, float alpha) {
  if (auto* image = node.GetComponent<platform::UiImage>()) image->color.a = alpha;
  if (auto* sprite = node.GetComponent<platform::SpriteRenderer>()) sprite->color.a = alpha;
}

}  // namespace velmora::testing
