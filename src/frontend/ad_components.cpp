/*
 * Wraps interstitial and banner adverts as scene components and arms the interstitial countdown
 * when the app regains focus. Both advert components create their advert in Start, and their calls
 * do nothing while there is none, as when the engine has no AdServices. The interstitial reports
 * to OnEvent, which looks up the event in a table. BackgroundManager touches no advert; it only
 * sets the time that GameManager counts down.
 */
#include "frontend/ad_components.h"

#include <utility>

#include "controller/dont_destroy_object_manager.h"
#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/services/app_services.h"

namespace velmora {
namespace {

using platform::InterstitialEvent;

// Must agree with the constant of the same name in advertising_control.cpp, where a time above it
// counts as not armed. The time falls there by 0.3 per second, so the countdown lasts one second.
constexpr float kInterstitialCountdownArmed = 0.3f;

// The log line of each event, and whether the next advert is loaded after it.
struct EventRule {
  InterstitialEvent event;
  const char* line;
  bool loadAgain;
};

// A failed load does not load again, which would otherwise repeat for as long as loading fails.
constexpr EventRule kEventRules[] = {
    {InterstitialEvent::Loaded, "広告情報ロード完了", false},
    {InterstitialEvent::LoadFailed, "広告情報ロードエラー", false},
    {InterstitialEvent::Shown, "広告表示", false},
    {InterstitialEvent::ShowFailed, "広告表示エラー", true},
    {InterstitialEvent::Cancelled, "表示率キャンセル", false},
    {InterstitialEvent::Tapped, "広告タップ", false},
    {InterstitialEvent::Dismissed, "広告クローズ", true},
};

}  // namespace

void InterstitialAdLoader::Start() {
  auto* ads = engine().FindService<platform::AdServices>();
  if (ads == nullptr) return;
  interstitial_ = ads->CreateInterstitial(kUnitId);
  if (!interstitial_) return;
  // Set before Load, so that the events of this load reach OnEvent.
  interstitial_->SetListener([this](InterstitialEvent event) { OnEvent(event); });
  interstitial_->Load();
}

void InterstitialAdLoader::OnDestroy() {
  // The listener captures this, so it is detached before the component goes away.
  if (interstitial_) interstitial_->SetListener(nullptr);
  interstitial_.reset();
}

void InterstitialAdLoader::Show() {
  if (interstitial_) interstitial_->Show();
}

void InterstitialAdLoader::OnEvent(InterstitialEvent event) {
  for (const EventRule& rule : kEventRules) {
    if (rule.event != event) continue;
    platform::LogInfo(rule.line);
    if (rule.loadAgain) interstitial_->Load();
    return;
  }
}

void MenuBannerAd::Start() {
  auto* ads = engine().FindService<platform::AdServices>();
  if (ads == nullptr) return;
  banner_ = ads->CreateBanner(kUnitId, platform::BannerPosition::Bottom);
  if (!banner_) return;
  banner_->Load();
  // A Hide that came before Start has cleared the flag; the banner is then loaded but stays
  // hidden.
  if (showOnFirstRun_) banner_->Show();
}

void MenuBannerAd::Show() {
  showOnFirstRun_ = true;
  if (banner_) banner_->Show();
}

void MenuBannerAd::Hide() {
  showOnFirstRun_ = false;
  if (banner_) banner_->Hide();
}

void MenuBannerAd::OnDisable() {
  if (banner_) banner_->Hide();
}

void BackgroundManager::Awake() {
  if (!IsTheInstance()) {
    // A duplicate removes only this component, not its node, and leaves with listener_ still 0,
    // which OnDestroy takes as nothing to remove.
    platform::Destroy(*this);
    return;
  }
  DontDestroyObjectManager::DontDestroyOnLoad(node());
  listener_ = engine().Service<platform::AppServices>().AddListener([this](platform::AppEvent event) {
    if (event != platform::AppEvent::FocusGained) return;
    GameManager* game = engine().scenes().FindComponent<GameManager>();
    if (game != nullptr && Live(game->InterAdArea)) game->timeForDisplayInterAd = kInterstitialCountdownArmed;
  });
}

void BackgroundManager::OnDestroy() {
  if (listener_ != 0) engine().Service<platform::AppServices>().RemoveListener(listener_);
}

}  // namespace velmora
