/*
 * Runs the real game on the fixture content, with test services and folders of its own, and gives
 * the tests a player's hands and eyes. Launch builds the engine and loads the scene, and has to
 * come before any call that acts on the game or looks at it. Input goes in as pointer events or as
 * direct presses, and frames are then ticked by hand so that the game can react. The reading
 * methods look nodes and managers up afresh on each call, so they follow a room that is rebuilt or
 * a game that is relaunched.
 */
#include "controller_fixture.h"

#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "game/game.h"
#include "platform/engine/screen_projection.h"
#include "platform/input/pointer_event.h"
#include "platform/render/graphic.h"
#include "platform/render/render_module.h"
#include "platform/render/text_label.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/pressable.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/user_dirs.h"

namespace velmora::testing {

using platform::Node;
using platform::PointerEvent;
using platform::Vec2;

// The user folders are set before any engine exists, because Launch takes the path of the
// preference file from them.
ControllerTest::ControllerTest() {
  platform::SetUserDirs({folders_.path() / "config", folders_.path() / "data"});
  std::filesystem::create_directories(folders_.path() / "config");
  std::filesystem::create_directories(folders_.path() / "data");
}

// The body runs before the members are destroyed, so the engine goes while the temporary folders
// and the log still exist.
ControllerTest::~ControllerTest() { engine_.reset(); }

// The services are changed before InstallRuntime, which takes them over by move. The scene is
// loaded last, once the game's components are registered.
void ControllerTest::Launch(platform::SystemLanguage language) {
  language_ = language;
  engine_ = std::make_unique<platform::Engine>(VELMORA_CONTROLLER_FIXTURES);
  platform::RuntimeServices services = platform::RuntimeServices::ForTests();
  auto app = std::make_unique<platform::FakeAppServices>();
  app->languageValue = language;
  services.app = std::move(app);
  // The preferences live in a file, as on the desktop, so that they outlive a relaunch.
  services.preferences = std::make_unique<platform::FilePreferenceStore>(
      platform::ConfigDir() / platform::FilePreferenceStore::kDefaultFileName);
  platform::InstallRuntime(*engine_, std::move(services));
  platform::InstallRenderModule(*engine_);
  RegisterGameComponents(engine_->registry());
  ASSERT_TRUE(engine_->scenes().LoadSceneNow("Game")) << log_.All();
  // The new engine's mixer is read from its beginning.
  soundsSeen_ = 0;
  Frames(1);
}

// Ends the old engine before building the next one. The folders stay, so preferences and saved
// games carry over, as does the language.
void ControllerTest::Relaunch() {
  engine_.reset();
  Launch(language_);
}

void ControllerTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Tick(kFrame);
}

// Rounds to the nearest whole frame: 9.6 frames become 10, 9.4 become 9.
void ControllerTest::Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

// Down and Up go into separate frames, so a tap takes two frames of game time.
void ControllerTest::TapScreen(Vec2 screen) {
  auto& queue = engine_->Service<platform::InputQueue>();
  queue.Push({PointerEvent::Kind::Down, screen, 0});
  Frames(1);
  queue.Push({PointerEvent::Kind::Up, screen, 0});
  Frames(1);
}

void ControllerTest::TapWorld(Vec2 world) { TapScreen(platform::WorldToScreen(world, {0.0f, 0.0f})); }

void ControllerTest::TapObject(std::string_view name) { TapWorld(EventNode(name).worldPosition().xy()); }

// Sends a real tap to the place where the node appears on screen, so it passes through the input
// queue, unlike Press, which calls the component directly.
void ControllerTest::Tap(std::string_view path) {
  Node& node = Get(path);
  ASSERT_TRUE(node.activeInHierarchy()) << path << " is not shown";
  const auto point = engine_->Service<platform::ScreenProjection>().ScreenPointOf(node);
  ASSERT_TRUE(point.has_value()) << path << " is on no screen";
  TapScreen(*point);
}

void ControllerTest::Press(std::string_view path) {
  Node& node = Get(path);
  ASSERT_TRUE(node.activeInHierarchy()) << path << " is not shown";
  for (const auto& component : node.components()) {
    if (auto* pressable = dynamic_cast<platform::Pressable*>(component.get())) {
      EXPECT_TRUE(pressable->Press()) << path << " did not take the press";
      Frames(1);
      // Leaves at the first pressable component, which also avoids walking on through a component
      // list that the press may have changed.
      return;
    }
  }
  FAIL() << path << " has nothing to press";
}

void ControllerTest::Drag(Vec2 from, Vec2 to, int steps) {
  auto& queue = engine_->Service<platform::InputQueue>();
  queue.Push({PointerEvent::Kind::Down, from, 0});
  Frames(1);
  // With 4 steps the moves land at 1/4, 2/4, 3/4 and the end of the way, one a frame. The last
  // move is already at the target when Up follows.
  for (int i = 1; i <= steps; ++i) {
    queue.Push({PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps), 0});
    Frames(1);
  }
  queue.Push({PointerEvent::Kind::Up, to, 0});
  Frames(1);
}

void ControllerTest::StartNewGame() {
  Press("Canvas/TopView/StartButton");
  Seconds(1.1f);
  CloseAllPopups();
}

void ControllerTest::CloseAllPopups() {
  // The guard stops after 50 presses, so a popup that will not close fails the check below instead
  // of hanging the test.
  for (int guard = 0; guard < 50 && !manager().popupItems.empty(); ++guard) Press("Canvas/CloseButton");
  ASSERT_TRUE(manager().popupItems.empty());
  Seconds(0.35f);
}

// Adds the items straight to the manager, then opens and closes the popup area so that no popup is
// left over for the test.
void ControllerTest::Give(std::initializer_list<const char*> ids) {
  for (const char* id : ids) EXPECT_TRUE(manager().AddKeyItem(id, false, false)) << id;
  manager().OpenPopupArea();
  CloseAllPopups();
}

void ControllerTest::FinishMove() { Seconds(1.0f); }

GameManager& ControllerTest::manager() {
  GameManager* found = GameManager::Instance();
  EXPECT_NE(found, nullptr);
  return *found;
}

RoomManager& ControllerTest::rooms() {
  RoomManager* found = RoomManager::Instance();
  EXPECT_NE(found, nullptr);
  return *found;
}

platform::RecordingMixer& ControllerTest::mixer() {
  // The cast is unchecked and relies on the runtime's test services providing a RecordingMixer.
  return static_cast<platform::RecordingMixer&>(engine_->Service<platform::Mixer>());
}

Node* ControllerTest::Find(std::string_view path) const { return engine_->Find(path); }

// A missing node is recorded as a failure, and the GameManager node is returned in its place to
// keep the reference valid. The test therefore runs on, and later failures may only follow from
// this one.
Node& ControllerTest::Get(std::string_view path) const {
  Node* node = Find(path);
  if (!node) ADD_FAILURE() << "no node at " << path;
  return node ? *node : *engine_->Find("GameManager");
}

bool ControllerTest::Shown(std::string_view path) const {
  const Node* node = Find(path);
  return node && node->activeInHierarchy();
}

// Searches only the view the player is in, so an object of another view counts as missing. It
// falls back to the GameManager node just as Get does.
Node& ControllerTest::EventNode(std::string_view name) const {
  const RoomManager* manager = RoomManager::Instance();
  Node* view = nullptr;
  if (manager && manager->CurrentParentRoom) {
    Node* room = manager->CurrentParentRoom.get();
    view = room->Find(manager->CurrentRoomItem.roomId);
  }
  Node* node = view ? view->Find("EventArea/" + std::string(name)) : nullptr;
  if (!node) ADD_FAILURE() << "no event node " << name << " in the view shown";
  return node ? *node : *engine_->Find("GameManager");
}

std::vector<std::string> ControllerTest::HeldItems() const {
  std::vector<std::string> ids;
  for (const KeyItem& item : GameManager::Instance()->saveData.itemDatas) {
    // A stack of two item024 reads "item024x2"; a single one is just "item024".
    ids.push_back(item.keyCount > 1 ? item.keyId + "x" + std::to_string(item.keyCount) : item.keyId);
  }
  return ids;
}

std::string ControllerTest::MessageShown() const {
  if (!Shown("Canvas/MessageArea")) return "";
  return Get("Canvas/MessageArea/Text").GetComponent<platform::TextLabel>()->text;
}

std::string ControllerTest::ItemInPopup() const {
  const Node& items = Get("Canvas/PopupDialog1/Container/Items");
  // Goes from the last child back and skips those being destroyed, since a replaced picture can
  // still be among the children.
  for (int i = items.childCount() - 1; i >= 0; --i) {
    if (!items.child(i)->isDestroying()) return items.child(i)->name();
  }
  return "";
}

// Returns the effects played since the last call. Other clips are left out but still counted as
// seen: with 3 seen and then a bgm_ and an se_ clip, only the latter is returned and the mark
// moves to 5.
std::vector<std::string> ControllerTest::SoundsPlayed() {
  const std::vector<std::string> all = mixer().playedClipNames();
  std::vector<std::string> fresh;
  for (std::size_t i = soundsSeen_; i < all.size(); ++i) {
    if (all[i].rfind("se_", 0) == 0) fresh.push_back(all[i]);
  }
  soundsSeen_ = all.size();
  return fresh;
}

SaveData ControllerTest::SavedGame() const {
  return SaveFileStore(platform::PersistentDataDir()).LoadWithMaps();
}

std::filesystem::path ControllerTest::SaveFile() const {
  return SaveFileStore(platform::PersistentDataDir()).PathOf(Define::SAVE_FILE_NAME);
}

void ControllerTest::WriteSave(const SaveData& data) const {
  // StoreMapTextForms changes the data it is given, so it works on a copy and the caller's stays
  // as it was.
  SaveData copy = data;
  StoreMapTextForms(copy);
  ASSERT_TRUE(SaveFileStore(platform::PersistentDataDir()).Save(copy));
}

}  // namespace velmora::testing
