#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/records/hint_item.h"
#include "hints_story/hint_dialog/hint_messages.h"
#include "platform/resources/template_ref.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/services/rewarded_video.h"

namespace velmora::platform {
class Node;
}

namespace velmora {

class GameManager;

// The hint dialog: a list of every hint of the game by title, each with its hint and its answer
// locked until the player has watched a rewarded video for it, and a detail view that shows an
// unlocked text. Unlocking asks first (the confirmation dialog), then plays a video; the reward
// unlocks that part, saves the game at once and says so (the information dialog). A video that
// cannot be had, that is closed before its end or that breaks off is told in the information
// dialog too, and nothing is unlocked.
//
// It sits on "Container/Items/ScrollViews" of the hint dialog, the node that holds the list view
// and the detail view side by side (it is `parentView` and slides by one screen width between
// them). The records are those of the game controller's save data.
class SelectHintController : public platform::Component {
 public:
  static constexpr const char* kPath = "Container/Items/ScrollViews";
  // How far the two views lie apart, in canvas pixels: one screen width.
  static constexpr float kViewDistance = 750.0f;

  SelectHintController();
  ~SelectHintController() override;

  // The controller of a hint dialog node; nullptr when it has none.
  static SelectHintController* Of(platform::Node* hintDialog);

  // Scene nodes.
  platform::Ref<platform::Node> parentView;
  platform::Ref<platform::Node> listParentView;
  platform::Ref<platform::Node> detailParentView;
  platform::TemplateRef buttonTemplate;
  platform::Ref<platform::Node> messageDialog1;  // information
  platform::Ref<platform::Node> messageDialog2;  // confirmation
  platform::Ref<platform::Node> backButton;

  std::vector<platform::Ref<platform::Node>> hintButtonList;
  // The unlock awaiting a video: the entry's position and which part it is for.
  int selectedIndex = 0;
  bool answerFlag = false;
  bool detailActive = false;

  // The record awaiting an unlock; nullptr when none is.
  HintItem* selectedHintItem() const;

  void RefreshDetailView(const HintItem& receivedHintItem, bool answer);
  void DisplayMessageForUnlockHint(const HintItem* receivedHintItem, int receivedHintIndex);
  void DisplayMessageForUnlockAnswer(const HintItem* receivedHintItem, int receivedHintIndex);
  void ButtonClickForUnlockOk();
  void ButtonClickForUnlockCancel();
  void ButtonClickForBack();
  void OnShowAd();
  void UnlockHint();
  void displayErrorMessage();
  void OpenListParentView();
  void OpenDetailParentView();
  void ResetScrollPositionForParentList();
  void ResetScrollPositionForParentDetail();
  void ResetUnlockDataForParentList();
  void RequestRewardBasedVideo();

  // The current game's hints; nullptr without a game controller.
  static std::vector<HintItem>* GameHints();
  void PlayButtonSound();
  bool IsJapanese() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The three rewarded video services, tried in this order.
  struct VideoService {
    std::unique_ptr<platform::RewardedVideo> video;
    bool rewarded = false;  // the video being shown has given its reward
  };
  static constexpr int kServiceCount = 3;
  static constexpr int kServiceC = 2;  // the one with a shared video, loaded by RequestRewardBasedVideo

  void BuildList();
  void AskToUnlock(const HintItem* receivedHintItem, int receivedHintIndex, bool answer);
  void ShowMessage(const platform::Ref<platform::Node>& dialog, HintMessage message);
  void SetLockShown(platform::Node& entry, bool answer, bool shown);
  void SlideViews(float dx);
  void OnVideoEvent(int service, platform::RewardedVideoEvent event);
  // Asks services 0 to `last` for a new video.
  void LoadServicesUpTo(int last);
  void SetUpVideoServices();
  void ReleaseVideoServices();

  std::array<VideoService, kServiceCount> services_;
  int showing_ = -1;  // the service whose video is on screen
  bool pending_ = false;  // a confirmed unlock awaits its reward
};

}  // namespace velmora
