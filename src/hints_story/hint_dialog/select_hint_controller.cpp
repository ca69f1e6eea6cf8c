/*
 * Drives the hint dialog between its list and detail views, and an unlock from request to reward.
 * A press on a locked part fills selectedIndex, answerFlag and pending_; confirming shows the
 * first ready video, and its Rewarded event leads to UnlockHint, which reads those fields, changes
 * the record and saves. Meanwhile showing_ tells events of the video on screen from those of the
 * other services. Records stay in the game's save data and are found by index when needed.
 */
#include "hints_story/hint_dialog/select_hint_controller.h"

#include "controller/game_manager.h"
#include "data/ids/define.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "frontend/se_manager.h"
#include "hints_story/hint_dialog/select_hint_button.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/scroll_view.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/services/ad_services.h"
#include "platform/services/app_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/user_dirs.h"
#include "platform/ui/rect_transform.h"

namespace velmora {
namespace {

using platform::Node;
using platform::Ref;
using platform::RewardedVideoEvent;

constexpr const char* kMessagePath = "Container/MessageBlock/Message";
constexpr const char* kEmptyText = "……。";

// Accepts a null node and a node without a label, so the result of Find can be passed straight in.
void SetText(Node* node, const std::string& text) {
  if (auto* label = node ? node->GetComponent<platform::TextLabel>() : nullptr) label->text = text;
}

void Show(const Ref<Node>& node, bool shown) {
  if (node && node->activeSelf() != shown) node->SetActive(shown);
}

// A stored text with its written line breaks ("\" then "n") made real ones.
std::string WithLineBreaks(std::string text) {
  // Each replacement turns two characters into one, and the search goes on just behind the new
  // line break.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text.empty() ? kEmptyText : text;
}

void ScrollToTop(const Ref<Node>& view) {
  auto* scroll = view ? view->GetComponent<platform::ScrollView>() : nullptr;
  platform::RectTransform* content = scroll ? scroll->contentRect() : nullptr;
  if (content == nullptr) return;
  // Movement is stopped first, so that a scroll still running does not carry the content away from
  // the top again.
  scroll->StopMovement();
  content->SetAnchoredPosition({0.0f, 0.0f});
  scroll->ClampContent();
}

GameManager* Game() {
  platform::Engine* engine = platform::Engine::Current();
  return engine ? engine->scenes().FindComponent<GameManager>() : nullptr;
}

// Each rewarded video service by its unit id: A (media id), B (spot id) and C (ad unit id).
std::array<std::string, 3> VideoUnitIds() {
  // The order fixes each service's index in services_ and with it the order in which videos are
  // tried. The last position has to agree with kServiceC, which is 2.
  const ProductSettings& settings = Define::Settings();
  return {settings.RewardVideoAMediaId, settings.RewardVideoBSpotId, settings.RewardVideoCUnitId};
}

}  // namespace

SelectHintController::SelectHintController() {
  using Handler = void (SelectHintController::*)();
  static constexpr std::pair<const char*, Handler> kHandlers[] = {
      {"ButtonClickForUnlockOk", &SelectHintController::ButtonClickForUnlockOk},
      {"ButtonClickForUnlockCancel", &SelectHintController::ButtonClickForUnlockCancel},
      {"ButtonClickForBack", &SelectHintController::ButtonClickForBack},
  };
  for (const auto& [name, handler] : kHandlers) {
    RegisterHandler(name, [this, handler](const platform::Value&) { (this->*handler)(); });
  }
  // The dialog's close button is the game screen's: its controller lies outside this template.
  RegisterHandler("ButtonClickForHintClose", [](const platform::Value&) {
    if (GameManager* game = Game()) game->ButtonClickForHintClose();
  });
}

SelectHintController::~SelectHintController() = default;

SelectHintController* SelectHintController::Of(Node* hintDialog) {
  Node* node = hintDialog ? hintDialog->Find(kPath) : nullptr;
  return node ? node->GetComponent<SelectHintController>() : nullptr;
}

std::vector<HintItem>* SelectHintController::GameHints() {
  GameManager* game = Game();
  return game ? &game->saveData.hintDatas : nullptr;
}

HintItem* SelectHintController::selectedHintItem() const {
  std::vector<HintItem>* hints = GameHints();
  // Until the first request pending_ is false, which keeps the initial selectedIndex of 0 from
  // standing for the first hint.
  if (!pending_ || hints == nullptr || selectedIndex < 0 || selectedIndex >= static_cast<int>(hints->size())) return nullptr;
  return &(*hints)[static_cast<std::size_t>(selectedIndex)];
}

bool SelectHintController::IsJapanese() const {
  return engine().Service<platform::AppServices>().language() == platform::SystemLanguage::Japanese;
}

void SelectHintController::PlayButtonSound() {
  // A true preference returns before the sound is played, so true means muted here.
  if (GetPreferenceBool(engine().Service<platform::PreferenceStore>(), PreferenceKeys::SOUND)) return;
  if (SeManager* effects = SeManager::Instance()) effects->PlayImmediately("se_button1");
}

void SelectHintController::Awake() {
  // Without a node set by the template, the component's own node is the one that slides.
  if (!parentView) parentView = node().ref();
  Show(messageDialog1, false);
  Show(messageDialog2, false);
}

// The list is built the first time the dialog shows with the game's hints loaded, not before:
// its many entries would otherwise weigh on every frame of a game that never opens it.
void SelectHintController::OnEnable() { BuildList(); }

void SelectHintController::BuildList() {
  const std::vector<HintItem>* hints = GameHints();
  // A filled hintButtonList marks the list as built, so showing the dialog again adds no second
  // set. With no hints loaded yet nothing is marked, and the next enable tries again.
  if (!hintButtonList.empty() || hints == nullptr || hints->empty()) return;
  Node* content = listParentView ? listParentView->Find("Viewport/Content") : nullptr;
  if (content == nullptr || !buttonTemplate.IsSet()) {
    platform::LogError("SelectHintController on \"" + node().path() + "\": no list content or entry template; no hints shown");
    return;
  }
  for (std::size_t i = 0; i < hints->size(); ++i) {
    Node* entry = engine().Instantiate(buttonTemplate.name, content);
    if (entry == nullptr) return;
    const HintItem& record = (*hints)[i];
    SetText(entry->Find("TitleText"), IsJapanese() ? record.hintTitleJP : record.hintTitleEN);
    SetLockShown(*entry, false, !record.unlockHint);
    SetLockShown(*entry, true, !record.unlockAnswer);
    auto* button = entry->GetComponent<SelectHintButton>();
    // The entry template may lack the component; it is added then, so that hintIndex has somewhere
    // to go.
    if (button == nullptr) button = entry->AddComponent<SelectHintButton>();
    button->hintIndex = static_cast<int>(i);
    // Entries are appended in record order, so a position in hintButtonList is also the record's
    // index. UnlockHint relies on this to find the lock image to hide.
    hintButtonList.emplace_back(entry);
  }
  OpenListParentView();
}

void SelectHintController::SetLockShown(Node& entry, bool answer, bool shown) {
  if (Node* lock = entry.Find(answer ? "AnswerLockImage" : "HintLockImage")) lock->SetActive(shown);
}

void SelectHintController::RefreshDetailView(const HintItem& receivedHintItem, bool answer) {
  ResetScrollPositionForParentDetail();
  // With the detail view already open, going on would slide the views a second time.
  if (detailActive) return;
  const bool japanese = IsJapanese();
  const std::string& text = answer ? (japanese ? receivedHintItem.hintAnswerDescriptionJP : receivedHintItem.hintAnswerDescriptionEN)
                                   : (japanese ? receivedHintItem.hintDescriptionJP : receivedHintItem.hintDescriptionEN);
  SetText(detailParentView ? detailParentView->Find("Viewport/Content/Text") : nullptr, WithLineBreaks(text));
  Show(backButton, true);
  detailActive = true;
  OpenDetailParentView();
  SlideViews(-kViewDistance);
}

void SelectHintController::ButtonClickForBack() {
  if (!detailActive) return;
  PlayButtonSound();
  Show(backButton, false);
  detailActive = false;
  OpenListParentView();
  SlideViews(kViewDistance);
}

// The move is relative, so calls have to come in pairs: from x = 0, opening the detail view gives
// -750 and going back gives 0 again. The detailActive checks in RefreshDetailView and
// ButtonClickForBack keep that balance.
void SelectHintController::SlideViews(float dx) {
  if (Node* view = parentView.get()) view->localPosition.x += dx;
}

void SelectHintController::OpenListParentView() {
  Show(listParentView, true);
  Show(detailParentView, false);
}

void SelectHintController::OpenDetailParentView() {
  Show(detailParentView, true);
  Show(listParentView, false);
}

void SelectHintController::ResetScrollPositionForParentList() { ScrollToTop(listParentView); }

void SelectHintController::ResetScrollPositionForParentDetail() { ScrollToTop(detailParentView); }

// A list not built yet is built when the dialog first shows, from the records as they are then.
void SelectHintController::ResetUnlockDataForParentList() {
  for (const Ref<Node>& entryRef : hintButtonList) {
    if (Node* entry = entryRef.get()) {
      SetLockShown(*entry, false, true);
      SetLockShown(*entry, true, true);
    }
  }
  // Runs even when no entry has been built. The flags change in memory only; this method writes no
  // save.
  if (std::vector<HintItem>* hints = GameHints()) {
    for (HintItem& record : *hints) {
      record.unlockHint = false;
      record.unlockAnswer = false;
    }
  }
}

void SelectHintController::DisplayMessageForUnlockHint(const HintItem* receivedHintItem, int receivedHintIndex) {
  AskToUnlock(receivedHintItem, receivedHintIndex, false);
}

void SelectHintController::DisplayMessageForUnlockAnswer(const HintItem* receivedHintItem, int receivedHintIndex) {
  AskToUnlock(receivedHintItem, receivedHintIndex, true);
}

void SelectHintController::AskToUnlock(const HintItem* receivedHintItem, int receivedHintIndex, bool answer) {
  // Without the confirmation dialog the player could not agree to anything, so no request is
  // recorded.
  if (receivedHintItem == nullptr || !messageDialog2) return;
  pending_ = true;
  selectedIndex = receivedHintIndex;
  answerFlag = answer;
  ShowMessage(messageDialog2, answer ? HintMessage::ConfirmAnswer : HintMessage::ConfirmHint);
}

void SelectHintController::ShowMessage(const Ref<Node>& dialog, HintMessage message) {
  if (!dialog) return;
  SetText(dialog->Find(kMessagePath), HintMessageText(message, IsJapanese()));
  Show(dialog, true);
}

void SelectHintController::ButtonClickForUnlockOk() {
  Show(messageDialog2, false);
  PlayButtonSound();
  OnShowAd();
}

// Closes both dialogs and leaves the selection as it is; the next request overwrites it.
void SelectHintController::ButtonClickForUnlockCancel() {
  Show(messageDialog1, false);
  Show(messageDialog2, false);
}

void SelectHintController::OnShowAd() {
  // Takes the first service that has a video ready. If service 0 is not ready and service 1 is,
  // showing_ becomes 1 and service 2 is not asked.
  for (int i = 0; i < kServiceCount; ++i) {
    VideoService& service = services_[static_cast<std::size_t>(i)];
    if (!service.video || !service.video->ready()) continue;
    // Both fields are set before Show, so an event raised during that call already finds the right
    // service and a cleared reward.
    showing_ = i;
    service.rewarded = false;
    if (service.video->Show()) return;
    // Ready, yet it would not play: the same as a video that breaks off.
    showing_ = -1;
    displayErrorMessage();
    LoadServicesUpTo(kServiceC);
    return;
  }
  // Reached when no service was ready. All of them are asked to load, so that a later attempt may
  // find a video.
  displayErrorMessage();
  LoadServicesUpTo(kServiceC);
}

void SelectHintController::UnlockHint() {
  // Null without a request or when the index no longer fits the hints; the reward then changes
  // nothing.
  HintItem* record = selectedHintItem();
  GameManager* game = Game();
  if (record == nullptr || game == nullptr) return;
  (answerFlag ? record->unlockAnswer : record->unlockHint) = true;
  // The maps' text forms are made afresh, so the save holds the flags as they are even when
  // the game has not saved since it loaded (taps on the game wait while this dialog is open).
  StoreMapTextForms(game->saveData);
  // The flag has to be set and the text forms remade before this point, or the file would miss
  // them.
  SaveFileStore(platform::PersistentDataDir()).Save(game->saveData, Define::SAVE_FILE_NAME);
  // The list may hold fewer entries than there are records, so the position is checked again
  // before the lock is hidden.
  if (selectedIndex < static_cast<int>(hintButtonList.size())) {
    if (Node* entry = hintButtonList[static_cast<std::size_t>(selectedIndex)].get()) SetLockShown(*entry, answerFlag, false);
  }
  ShowMessage(messageDialog1, answerFlag ? HintMessage::AnswerUnlocked : HintMessage::HintUnlocked);
}

void SelectHintController::displayErrorMessage() { ShowMessage(messageDialog1, HintMessage::NoVideo); }

void SelectHintController::Start() { SetUpVideoServices(); }

void SelectHintController::OnDestroy() { ReleaseVideoServices(); }

void SelectHintController::SetUpVideoServices() {
  auto* ads = engine().FindService<platform::AdServices>();
  // Without ad services the videos stay empty, and OnShowAd ends with the message that none can be
  // loaded.
  if (ads == nullptr) return;
  const std::array<std::string, 3> unitIds = VideoUnitIds();
  for (int i = 0; i < kServiceCount; ++i) {
    VideoService& service = services_[static_cast<std::size_t>(i)];
    service.video = ads->CreateRewardedVideo(unitIds[static_cast<std::size_t>(i)]);
    // The listener captures this controller and the service's index, which is how OnVideoEvent
    // knows the sender. It has to be detached before the controller goes away.
    if (service.video) service.video->SetListener([this, i](RewardedVideoEvent event) { OnVideoEvent(i, event); });
  }
  LoadServicesUpTo(kServiceC);
}

void SelectHintController::ReleaseVideoServices() {
  for (VideoService& service : services_) {
    // Detached before the video is released, so that no late event reaches a controller being
    // destroyed.
    if (service.video) service.video->SetListener(nullptr);
    service.video.reset();
  }
}

void SelectHintController::RequestRewardBasedVideo() {
  if (auto& video = services_[kServiceC].video) video->Load();
}

void SelectHintController::LoadServicesUpTo(int last) {
  // The bound is inclusive: a last of 1 loads services 0 and 1, and kServiceC loads all three.
  for (int i = 0; i <= last && i < kServiceCount; ++i) {
    if (i == kServiceC) {
      RequestRewardBasedVideo();
    } else if (auto& video = services_[static_cast<std::size_t>(i)].video) {
      video->Load();
    }
  }
}

void SelectHintController::OnVideoEvent(int service, RewardedVideoEvent event) {
  VideoService& source = services_[static_cast<std::size_t>(service)];
  switch (event) {
    case RewardedVideoEvent::Rewarded:
      // Set before unlocking, so that the Closed event that follows is not taken for a video
      // closed early.
      source.rewarded = true;
      UnlockHint();
      break;
    case RewardedVideoEvent::Closed:
      // Has to be tested before showing_ is cleared on the next line, or the message would not
      // appear.
      if (showing_ == service && !source.rewarded) ShowMessage(messageDialog1, HintMessage::ClosedEarly);
      if (showing_ == service) showing_ = -1;
      // A closed video makes room for the next one: this service and those tried before it.
      LoadServicesUpTo(service);
      break;
    case RewardedVideoEvent::LoadFailed:
      // A failed load in the background stays silent; the player is told only when the failing
      // service is the one being shown.
      if (showing_ == service) {
        showing_ = -1;
        displayErrorMessage();
      }
      break;
    // Nothing is recorded for these, because OnShowAd asks each video itself whether it is ready.
    case RewardedVideoEvent::Loaded:
    case RewardedVideoEvent::Opened:
      break;
  }
}

}  // namespace velmora
