#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/action_item.h"
#include "data/records/event_item.h"
#include "data/records/fade_animation.h"
#include "data/records/popup_item.h"
#include "data/records/room_item.h"
#include "data/records/save_data.h"
#include "data/touch/touch_event.h"
#include "platform/input/gesture_service.h"
#include "platform/scene/ref.h"
#include "platform/scene/single_instance.h"
#include "platform/services/ad_services.h"
#include "platform/time/sequence.h"

namespace velmora::platform {
class Animator;
class Camera;
class Collider2D;
class Node;
class ParticleEmitter;
class PreferenceStore;
class SpriteAtlas;
class TextLabel;
}  // namespace velmora::platform

namespace velmora {

// The one controller of the game scene. It owns the game state, loads it with the content
// tables when the scene starts, restores or creates the room the player is in, and runs the
// rooms and moves, the view refresh, the touch dispatch, the inventory bar, the popups, the
// object actions, the messages and the key events. Its operations live in one source file per
// area of behaviour; the fields are declared once, here, and most node fields are set by the
// scene.
class GameManager : public platform::SingleInstance<GameManager>, public platform::GestureHandler {
 public:
  // Values of selectButtonIndexForPopup: the curtain runs before the start menu gives way to the
  // game view, or before the game view goes back to the start menu.
  static constexpr int INDEX_FOR_VIEW_SELECT_BUTTON1 = 1;
  static constexpr int INDEX_FOR_VIEW_SELECT_BUTTON2 = 2;

  GameManager();

  // Scene settings.
  bool AutoSave = true;
  bool DebugAllInit = false;
  bool DebugMode = false;
  bool DebugSoundOff = false;

  // Scene nodes.
  platform::Ref<platform::Animator> curtain;
  platform::Ref<platform::Node> HeaderArea;
  platform::Ref<platform::Node> FooterArea;
  platform::Ref<platform::Node> popupBackground;
  platform::Ref<platform::Node> popupDialog1;
  platform::Ref<platform::Node> popupDialog2;
  platform::Ref<platform::Node> popupDialog3;
  platform::Ref<platform::Node> MessageArea;
  platform::Ref<platform::Node> CloseButton;
  platform::Ref<platform::Node> fadeDialog1;
  platform::Ref<platform::Node> soundButtonForMenu;
  platform::Ref<platform::Node> soundButton;
  platform::Ref<platform::Node> topView;
  platform::Ref<platform::Node> finishDialog;
  platform::Ref<platform::Node> initDialog;
  platform::Ref<platform::Node> EndingDialog;
  platform::Ref<platform::Node> StoryDialog;
  platform::Ref<platform::Node> MenuDialog;
  platform::Ref<platform::Node> HintDialog;
  platform::Ref<platform::TextLabel> RoomNameText;
  platform::Ref<platform::Node> arrowLeft;
  platform::Ref<platform::Node> arrowRight;
  platform::Ref<platform::Node> headerScrollContent;
  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Camera> effectCamera;
  platform::Ref<platform::Node> LeftButton;
  platform::Ref<platform::Node> BackButton;
  platform::Ref<platform::Node> RightButton;
  platform::Ref<platform::Node> content;
  platform::Ref<platform::Node> InterAdArea;
  platform::Ref<platform::Node> HeaderAdArea;
  platform::Ref<platform::Node> FooterAdArea;
  platform::Ref<platform::Node> MenuAdArea;
  std::shared_ptr<platform::SpriteAtlas> spriteAtlasItem;
  std::shared_ptr<platform::SpriteAtlas> spriteAtlasObject;
  std::shared_ptr<platform::SpriteAtlas> spriteAtlasBackground;
  std::shared_ptr<platform::SpriteAtlas> spriteAtlasParts;
  platform::Ref<platform::ParticleEmitter> tapEffect;
  platform::Ref<platform::ParticleEmitter> newItemEffect;

  // Popups and running object actions.
  std::vector<PopupItem> popupItems;
  std::vector<ActionItem> actionItems;

  // Timers of the frame tick.
  int selectButtonIndexForPopup = 0;
  float timeForButtonAction = 1.0f;
  bool pushForButtonAction = false;
  float timeForDisplayInterAd = 1.0f;
  bool spaceFlag = false;
  float spaceTime = 0.0f;
  float spaceLimitTime = 0.3f;

  // The game state.
  SaveData saveData;

  // Touches on the game view are ignored while set.
  bool restrictTouchFlag = true;
  // Move lock: a room move is under way.
  bool fadeAnimation = false;

  // Inventory selection.
  int lastSelectedItemIndex = 0;
  int selectedItemIndex = 0;
  bool selectedItemFlag = false;
  bool chainSelectedItemFlag = false;
  std::optional<KeyItem> currentSelectedItem;
  std::optional<KeyItem> currentItemInPopup;
  // A popup presenting a newly obtained item is on screen.
  bool gettingItemFlag = false;

  // Touch dispatch.
  platform::Ref<platform::Node> linkedBackgroundObjectForPopup;
  platform::Ref<platform::Node> linkedBackgroundItemForPopup;
  platform::Ref<TouchEvent> currentTouchEvent;
  int currentTouchEventIndex = 0;
  bool gestureDownAndRemoveMessagePopupFlag = false;
  std::array<platform::Collider2D*, 5> hit2DArray{};

  // Lifecycle and saving (lifecycle.cpp).
  void LoadProcess();
  void StartProcess();
  void AllInitProcess();
  void SaveProcess(bool allInitProcess);
  void SaveProcessAtFirst();
  platform::Sequence DelayMethod(float waitTime, std::function<void()> action);
  void StartFadeAnimation(FadeAnimation request);
  bool IsJapanese() const;
  const std::string& Localized(const std::string& japanese, const std::string& english) const;
  // Flags of the game state, read and written by the rules every flag goes through.
  bool GetFlag(std::string_view key);
  void SetFlag(std::string_view key, bool value);

  // Buttons of the header, the menu and the dialogs (buttons.cpp).
  void ButtonClickForHint();
  void ButtonClickForHintClose();
  void ButtonClickForMenu();
  void ButtonClickForMenuClose();
  void ButtonClickForHome();
  void ButtonClickForStart();
  void ButtonClickForContinue();
  void ButtonClickForInitOk();
  void ButtonClickForInitCancel();
  void ButtonClickForFinish();
  void ButtonClickForFinishOk();
  void ButtonClickForFinishCancel();
  void ButtonClickForSound();

  // Sound (sound.cpp).
  void PlaySoundEffect(std::string_view key);
  void PlaySoundEffectLoop(std::string_view key);
  void StopSoundEffect(std::string_view key);
  bool SoundOff() const;

  // Rooms and moves (rooms.cpp).
  platform::Node* CreateRoom(std::string_view roomId);
  void MoveMainRoom(const std::string& eventId);
  void MoveSubRoom(const std::string& eventId);
  void RefreshMoveButtons();
  void CloseAllMoveButtons();
  void ButtonClickForLeft();
  void ButtonClickForBack();
  void ButtonClickForRight();
  void DisplayMessageAboutMove();
  void SaveRoomManagerItem();
  // The main view node of the parent room node shown: its child of the same name.
  platform::Node* CurrentMainView() const;

  // What a view shows (room_refresh.cpp).
  void RefreshItemAndObjectInRoom(platform::Node* baseParent);
  bool CheckAndSetupExceptedObject(std::string_view keyName, std::string_view roomId, platform::Node& exObject);
  void RefreshItemInfo();

  // Touches (touch.cpp).
  void OnGestureDown(const platform::GestureInfo& info) override;
  void OnGestureUp(const platform::GestureInfo& info) override;
  bool CheckAndGoTouchEvent(platform::Node* rectTransform);
  bool CheckAvailableToTouch(std::string_view roomId, const EventItem& eventItem);
  // Whether touches on the game view reach its objects now: touches are not blocked and no
  // story, ending, start menu, menu or hint dialog is shown.
  bool ViewTakesTouches() const;
  // The one collider layer a touch on the game view tests now, from what the screen shows.
  std::string_view CurrentTouchLayer() const;
  // Whether the rule may run: its done flag is not set and every lock is a set flag or the code
  // of a running object action. The dispatcher skips the others.
  bool TouchRuleOpen(const EventItem& rule);
  // Whether touching the event node `rect` now could run the rule: it is open, of a kind that
  // does something, and a GET_ITEM still shows its "Object". The hotspot hint marks by it.
  bool TouchRuleCanAct(const EventItem& rule, const platform::Node& rect);

  // The inventory bar (inventory.cpp).
  bool AddKeyItem(const std::string& eventId, bool allRefresh, bool synthFlag);
  bool RemoveKeyItem(const std::string& keyId);
  platform::Node* RefreshItemListDisplay(bool allRefresh, bool alreadyExist, const KeyItem* item);
  void ResetItemListDisplay();
  void TouchItemInList(int index);
  void CancelSelectedItemInList(int index);
  void AnimationForGetNewItemInItemList(int index);
  void OnChangedScrollByScroll(int position);
  void OnChangedScrollByGetItem(int position);

  // Popups (popups.cpp).
  void CreatePopupItem(bool createNew, int type, const std::string& message, bool getNewItem, bool synthFlag,
                       const KeyItem* keyItem, const SpareItem* spareItem, const GimmickItem* gimmickItem,
                       const std::string& stateCode);
  void OpenPopupArea();
  void RefreshForPopupContents(bool removeFlag);
  void RemovePopupItem1InForeground();
  int GetItemTypeInForegroundPopup() const;
  void PrepareOpenItemInPopupDialog1(const KeyItem& item, bool getEvent, bool synthFlag);
  void PrepareOpenItemInPopupDialog2(const std::string& spareId);
  void PrepareOpenItemInPopupDialog3(const std::string& gimmickId);
  void ChangeItemInPopupDialog1(const std::string& imageName);
  void ChangeItemInPopupDialog2(const std::string& imageName);
  void ChangeItemInPopupDialog3(const std::string& imageName);
  bool ChangeStateOfItemInPopupDialog1(const EventItem& receivedEventItem);
  bool ChangeStateOfObjectInPopupDialog2(const std::string& receivedRequirementId,
                                         const std::string& receivedEventIdSuffix);
  void ButtonClickForClose();

  // Item combination and taking apart (combination.cpp).
  bool CheckAndSynthesizeItemInPopupDialog1();
  bool CheckAndChangeItemInPopupDialog1(const std::string& receivedRequiredItemId, const std::string& receivedItemId);
  bool CheckAndDisassembleItemInPopupDialog1(const std::string& receivedItemId);

  // Object actions (actions.cpp).
  bool ObjectActionPlay(const EventItem& thisEventItem, platform::Node* actionObjectTransform,
                        platform::Node* actionColliderTransform);
  void RemoveActionItemFromId(std::string_view actionId);
  void RemoveAllActionItems();

  // Messages (messages.cpp).
  void CreateAndOpenMessages(int type, const std::vector<std::string>& messages);
  bool DisplayObjectMessage(platform::Node* rectTransform);
  void ChangeMessageBackgroundImage(int type);
  bool RemoveMessageOnlyItemInForegroundPopup(bool checkOnly);
  void ChangeColorForImageAndSprite(bool available, platform::Node& receivedObject);

  // Key events (keyevents/key_event_dispatcher.cpp).
  bool CallKeyEvent(const EventItem& thisEventItem, platform::Node* objectTransform);

  // Story pages and the ending (hints_story/story_screens.cpp).
  void DisplayStory(const std::string& storyId, const std::string& backgroundImageId);
  void ClosePopupDialogStory(const std::string& storyId);
  void GoEnding();

  // Advertising (frontend/advertising_control.cpp).
  bool HeaderAdBootFlag = false;
  bool FooterAdAreaBootFlag = false;
  bool MenuAdAreaBootFlag = false;
  std::unique_ptr<platform::BannerAd> bannerView1;
  std::unique_ptr<platform::BannerAd> bannerView2;
  void RefreshAdView();
  void CloseAllAdView();

  // Share, review, the maker's pages and the report mail (frontend/outside_buttons.cpp).
  void ButtonClickForShare();
  void ButtonClickForReview();
  void ButtonClickForPR();
  void ButtonClickForMoreApps();
  void ButtonClickForReport();
  void Share(const std::string& text, const std::string& url, const std::string& streamAssetsImagePath);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::PreferenceStore& preferences() const;
  void SetSoundButtonSprites(std::string_view spriteName);
  void RestoreSavedRoom();
  void BuildNewGame();
  void BuildRoomAround(const std::string& roomId);
  void UpdateTouchPause(float deltaTime);
  void UpdateButtonAction(float deltaTime);
  void EnterGameView();
  void ReturnToStartMenu();
  void ButtonAction(int index);
  void OpenDialog(platform::Node* dialog);
  void CloseDialog(platform::Node* dialog);
  void MoveByButton(std::string RoomItem::*destination);
  void ArriveMainRoom(const std::string& eventId, platform::Ref<platform::Node> destination);
  void ArriveSubRoom(const std::string& eventId, platform::Ref<platform::Node> closeUp);
  void RecordTakenObject(platform::Node& rect, platform::Node& obj);
  void LinkBackgroundOfPopup(platform::Node& rect);
  void RestoreHeldItems(const std::vector<KeyItem>& before);
  bool LastTappedCellHolds(const std::string& keyId) const;
  void SetCellBackgrounds();
  int ItemCellCount() const;
  platform::Node* ItemCell(int index) const;
  void SetArrowAlpha(platform::Node* arrow, bool opaque);
  void ResetInventoryScroll();
  void RestartArrowBlink();
  void SetMusicVolume(float volume);
  void EndActionRecord(const ActionItem& record);
  bool PopupSceneReady(const platform::Ref<platform::Node>& dialog) const;
  void ClosePopupArea();
  void DisableInterstitialInDebugMode();
  void SetUpBanners();
  void TurnAdvertisingOff();
  void UpdateInterstitialCountdown(float deltaTime);
};

}  // namespace velmora
