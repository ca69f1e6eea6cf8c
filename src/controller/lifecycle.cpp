// The controller's life: creation, loading the game state and the room around it, starting and
// starting over, saving, and the timers of every frame.
#include <array>

#include "controller/game_manager.h"
#include "controller/room_manager.h"
#include "controller/scene_access.h"
#include "data/ids/define.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "data/tables/content_tables.h"
#include "data/tables/hint_items.h"
#include "effects/fade_controller.h"
#include "frontend/bgm_manager.h"
#include "frontend/title_handoff.h"
#include "frontend/unreadable_save_notice.h"
#include "hints_story/hint_dialog/select_hint_controller.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/text_label.h"
#include "platform/services/app_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/user_dirs.h"
#include "platform/time/sequence_runner.h"

namespace velmora {
namespace {

// The opening view of a new game.
constexpr std::string_view kFirstRoomId = "bg_game01_01";

// Flags set when the opening story is shown: the follow-up rules they name stay asleep until their
// key events clear them, and the pedestals start in their first states.
constexpr std::array<std::string_view, 12> kFirstStartFlags = {
    "keop1", "ke014S", "ke015S", "ke016S", "ke023S", "ke024S",
    "ke033S", "ke034A", "ke035C", "ke039S", "ke044S", "ke045S"};

// The first lines of a new game, in the order they go into the message (the last is shown first).
const std::vector<std::string> kFirstMessagesJP = {
    "情報を集めてこの施設から脱出しよう", "私の身に何が起こったのか、詳しく調べる必要がある",
    "長い間眠っていたせいで、赤ん坊に戻ったような気持ちだ", "遺体が安置されている。おそらくここは病院の霊安室だ"};
const std::vector<std::string> kFirstMessagesEN = {
    "Gather information and escape from this ward.", "You need to find out what happened to you.",
    "Perhaps this is the morgue in the hospital.", "There is a dead body."};

void LoadContentTables(platform::ResourceStore& resources) {
  InitContentTables([&resources](std::string_view name) { return resources.LoadText(name); });
}

// Brings the saved hints up to date with the hint table: the texts come from the table, the
// unlock state from the save. Hints the table no longer has are dropped and new ones are added
// locked, so the list always holds the table's hints in table order.
void RefreshHintTexts(std::vector<HintItem>& saved) {
  std::vector<HintItem> refreshed;
  refreshed.reserve(HintItems::hintItems.size());
  for (const HintItem& row : HintItems::hintItems) {
    HintItem hint = row;
    for (const HintItem& old : saved) {
      if (old.hintId == row.hintId) {
        hint.unlockHint = old.unlockHint;
        hint.unlockAnswer = old.unlockAnswer;
        break;
      }
    }
    refreshed.push_back(std::move(hint));
  }
  saved = std::move(refreshed);
}

}  // namespace

platform::PreferenceStore& GameManager::preferences() const {
  return engine().Service<platform::PreferenceStore>();
}

bool GameManager::IsJapanese() const {
  return engine().Service<platform::AppServices>().language() == platform::SystemLanguage::Japanese;
}

const std::string& GameManager::Localized(const std::string& japanese, const std::string& english) const {
  return IsJapanese() ? japanese : english;
}

bool GameManager::GetFlag(std::string_view key) {
  return DictionaryExtensions::TryGetValueEx(saveData.gameBoolDatas, key, false);
}

void GameManager::SetFlag(std::string_view key, bool value) {
  DictionaryExtensions::AddOrReplace(saveData.gameBoolDatas, key, value);
}

void GameManager::Awake() {
  DisableInterstitialInDebugMode();
  mainCamera = platform::Camera::Main(engine());
  if (platform::Node* curtainNode = engine().FindDeep("Curtain")) {
    curtain = curtainNode->GetComponent<platform::Animator>();
  }
  Show(topView, true);
  SetSoundButtonSprites(SoundOff() ? "bt_sound_off" : "bt_sound_on");
  if (!GetPreferenceBool(preferences(), PreferenceKeys::FIRST_RUN)) {
    SetPreferenceBool(preferences(), PreferenceKeys::FIRST_RUN, true);
  }
  PlaySoundEffect("se_curtain");
  LoadProcess();
}

void GameManager::Start() {
  if (BgmManager* bgm = BgmManager::Instance()) bgm->PlayImmediately("bgm_main");
  SetMusicVolume(SoundOff() || DebugSoundOff ? 0.0f : 1.0f);
  SetUpBanners();
  // The player chose Start or Continue on the title screen: into the game view, as the start
  // menu's Continue goes (a start-over was done on the title).
  if (TitleHandoff::TakeGameViewRequest()) {
    ButtonAction(INDEX_FOR_VIEW_SELECT_BUTTON1);
    StartProcess();
  }
}

void GameManager::LoadProcess() {
  LoadContentTables(engine().resources());
  SaveFileStore store(platform::PersistentDataDir());
  TellPlayerOfUnreadableSave(store, engine());
  // A save whose flags cannot be read still loads the rest; the store keeps the file as it was,
  // since the next save writes the game without those flags.
  saveData = store.LoadWithMaps(Define::SAVE_FILE_NAME);
  RefreshItemInfo();
  if (DebugAllInit) AllInitProcess();

  const RoomManagerItem& position = saveData.roomManagerItem;
  if (!position.rmCurrentParentRoomName.empty()) RestoreSavedRoom();

  const bool continuing = saveData.saved && position.rmCurrentRoomItem && !position.rmCurrentRoomItem->roomId.empty();
  if (continuing) {
    RefreshHintTexts(saveData.hintDatas);
    RefreshItemListDisplay(true, false, nullptr);
    RefreshMoveButtons();
    return;
  }
  BuildNewGame();
}

// Rebuilds the saved room and view. A saved view that no longer exists restarts the player at
// the first view, keeping items and flags: showing nothing would leave the game unplayable.
void GameManager::RestoreSavedRoom() {
  RoomManager* rooms = RoomManager::Instance();
  if (!rooms) return;
  const RoomManagerItem& position = saveData.roomManagerItem;
  if (platform::Node* base = Live(rooms->BaseRoom)) base->DestroyAllChildren();
  platform::Node* room = CreateRoom(position.rmCurrentParentRoomName);
  if (!room) {
    platform::LogError("load: the saved view \"" + position.rmCurrentParentRoomName +
                       "\" has no room template; continuing at " + std::string(kFirstRoomId));
    BuildRoomAround(std::string(kFirstRoomId));
    SaveRoomManagerItem();
    return;
  }
  platform::Node* closeUp = position.rmCurrentSubRoomRectName.empty() ? nullptr
                                                                      : room->Find(position.rmCurrentSubRoomRectName);
  rooms->CurrentParentRoom = room;
  Show(room, false);
  Show(rooms->CurrentSubRoomRect, false);
  if (closeUp) rooms->CurrentSubRoomRect = closeUp;
  if (position.rmLastRoomItem) rooms->LastRoomItem = *position.rmLastRoomItem;
  if (position.rmCurrentRoomItem) rooms->CurrentRoomItem = *position.rmCurrentRoomItem;
  if (auto* label = Live(RoomNameText)) {
    label->text = Localized(rooms->CurrentRoomItem.roomNameJP, rooms->CurrentRoomItem.roomNameEN);
  }
  RefreshItemAndObjectInRoom(room->Find(room->name()));
  Show(room, true);
  if (rooms->CurrentRoomItem.subRoomFlag && Live(rooms->CurrentSubRoomRect)) {
    RefreshItemAndObjectInRoom(Live(rooms->CurrentSubRoomRect));
    Show(rooms->CurrentSubRoomRect, true);
  }
}

// The room of a view built afresh as the one the player stands in, with an empty record of the
// last main view.
void GameManager::BuildRoomAround(const std::string& roomId) {
  RoomManager* rooms = RoomManager::Instance();
  if (!rooms) return;
  if (platform::Node* base = Live(rooms->BaseRoom)) base->DestroyAllChildren();
  rooms->LastRoomItem = RoomItem{};
  rooms->RefreshCurrentRoomItem(roomId);
  if (auto* label = Live(RoomNameText)) {
    label->text = Localized(rooms->CurrentRoomItem.roomNameJP, rooms->CurrentRoomItem.roomNameEN);
  }
  rooms->CurrentParentRoom = CreateRoom(roomId);
  CancelSelectedItemInList(lastSelectedItemIndex);
  selectedItemFlag = false;
  chainSelectedItemFlag = false;
  Show(popupDialog1, false);
  Show(popupDialog2, false);
  Show(popupDialog3, false);
  popupItems.clear();
  actionItems.clear();
  rooms->LastParentRoom = rooms->CurrentParentRoom;
  if (platform::Node* room = Live(rooms->CurrentParentRoom)) {
    Show(room, true);
    RefreshItemAndObjectInRoom(room->Find(room->name()));
  }
}

void GameManager::BuildNewGame() {
  BuildRoomAround(std::string(kFirstRoomId));
  // The position is part of the state from the start, so that a game saved before its first
  // move is continued, not begun again.
  SaveRoomManagerItem();
  saveData.hintDatas = HintItems::hintItems;
  if (SelectHintController* hints = SelectHintController::Of(Live(HintDialog))) {
    hints->ButtonClickForBack();
    hints->ResetScrollPositionForParentList();
    hints->ResetScrollPositionForParentDetail();
    hints->ResetUnlockDataForParentList();
  }
  if (AutoSave) SaveProcessAtFirst();
  RefreshItemListDisplay(true, false, nullptr);
  RefreshMoveButtons();
}

void GameManager::StartProcess() {
  bool shownFirst = false;
  if (!GetFlag("keop1")) {
    DisplayStory("story001", "bg_opening");
    for (std::string_view flag : kFirstStartFlags) SetFlag(flag, true);
    shownFirst = true;
  }
  RoomManager* rooms = RoomManager::Instance();
  if (!GetFlag("keM01") && rooms && rooms->CurrentRoomItem.roomId == kFirstRoomId) {
    CreateAndOpenMessages(PopupType::NARRATION, IsJapanese() ? kFirstMessagesJP : kFirstMessagesEN);
    SetFlag("keM01", true);
    shownFirst = true;
  }
  restrictTouchFlag = false;
  // The flags of a new game are saved as they are set: a game left before its first touch of
  // the room would otherwise be continued with the opening story and narration again.
  if (shownFirst && AutoSave) SaveProcess(false);
}

void GameManager::AllInitProcess() {
  // A new record: nothing held, nowhere yet, no flags, no hints unlocked, not saved.
  saveData = SaveData{};
  SaveProcess(true);
}

void GameManager::SaveProcess(bool allInitProcess) {
  if (!allInitProcess) {
    StoreMapTextForms(saveData);
    saveData.saved = true;
  }
  SaveFileStore(platform::PersistentDataDir()).Save(saveData, Define::SAVE_FILE_NAME);
}

void GameManager::SaveProcessAtFirst() {
  StoreMapTextForms(saveData);
  SaveFileStore(platform::PersistentDataDir()).Save(saveData, Define::SAVE_FILE_NAME);
}

platform::Sequence GameManager::DelayMethod(float waitTime, std::function<void()> action) {
  co_await platform::WaitSeconds(waitTime);
  action();
}

void GameManager::StartFadeAnimation(FadeAnimation request) {
  platform::Node* fade = Live(fadeDialog1);
  if (auto* controller = fade ? fade->GetComponent<FadeController>() : nullptr) {
    controller->Request(static_cast<int>(request));
  }
}

void GameManager::Update() {
  const float deltaTime = engine().clock().deltaTime();
  UpdateTouchPause(deltaTime);
  UpdateButtonAction(deltaTime);
  UpdateInterstitialCountdown(deltaTime);
  if (engine().Service<platform::AppServices>().backKeyDown() && IsShown(topView)) ButtonClickForFinish();
}

// The short pause after the last popup closes, so that the tap that closed it cannot also touch
// the room behind.
void GameManager::UpdateTouchPause(float deltaTime) {
  if (!spaceFlag || !restrictTouchFlag) return;
  spaceTime += deltaTime;
  if (spaceTime >= spaceLimitTime) {
    spaceFlag = false;
    spaceTime = 0.0f;
    restrictTouchFlag = false;
  }
}

// The curtain of the start and home buttons: it closes, one second passes, then the screen
// behind it changes and it opens again.
void GameManager::UpdateButtonAction(float deltaTime) {
  if (selectButtonIndexForPopup != INDEX_FOR_VIEW_SELECT_BUTTON1 &&
      selectButtonIndexForPopup != INDEX_FOR_VIEW_SELECT_BUTTON2) {
    return;
  }
  if (!pushForButtonAction) {
    PlaySoundEffect("se_curtain");
    if (auto* animator = Live(curtain)) animator->Play("CurtainClosure");
    timeForButtonAction = 0.1f;
    pushForButtonAction = true;
  }
  if (timeForButtonAction <= 0.1f) timeForButtonAction -= 0.1f * deltaTime;
  if (timeForButtonAction > 0.0f) return;
  const int action = selectButtonIndexForPopup;
  selectButtonIndexForPopup = 0;
  pushForButtonAction = false;
  timeForButtonAction = 1.0f;
  if (action == INDEX_FOR_VIEW_SELECT_BUTTON2) {
    ReturnToStartMenu();
  } else {
    EnterGameView();
  }
}

void GameManager::ReturnToStartMenu() {
  Show(topView, true);
  Show(MenuDialog, false);
  Show(HintDialog, false);
  Show(EndingDialog, false);
  RefreshAdView();
  if (BgmManager* bgm = BgmManager::Instance()) bgm->PlayImmediately("bgm_main");
  if (auto* animator = Live(curtain)) animator->Play("CurtainOpen");
}

void GameManager::EnterGameView() {
  Show(topView, false);
  Show(MenuDialog, false);
  Show(HintDialog, false);
  Show(EndingDialog, false);
  restrictTouchFlag = false;
  Show(HeaderArea, true);
  // The bar was filled while the header was hidden, when no cell counted as holding an item.
  SetCellBackgrounds();
  Show(FooterArea, true);
  Show(HeaderAdArea, true);
  Show(FooterAdArea, true);
  RefreshMoveButtons();
  RefreshAdView();
  if (BgmManager* bgm = BgmManager::Instance()) bgm->PlayImmediately("bgm_game01");
  if (auto* animator = Live(curtain)) animator->Play("CurtainOpen");
  ResetInventoryScroll();
  RestartArrowBlink();
}

}  // namespace velmora
