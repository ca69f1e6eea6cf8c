// The game screen's advertising: the header and footer banners, the menu banner and the
// interstitial, shown or hidden for what is on screen. Operations of the game controller.
#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/ids/define.h"
#include "frontend/ad_components.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/services/ad_services.h"

namespace velmora {
namespace {

constexpr float kInterstitialCountdownArmed = 0.3f;

template <class T>
T* ComponentOn(const platform::Ref<platform::Node>& area) {
  platform::Node* node = Live(area);
  return node ? node->GetComponent<T>() : nullptr;
}

void Load(const std::unique_ptr<platform::BannerAd>& banner) {
  if (banner) banner->Load();
}

// Shows a banner and marks it as shown at least once.
void Boot(const std::unique_ptr<platform::BannerAd>& banner, bool& bootFlag) {
  if (!banner) return;
  banner->Show();
  bootFlag = true;
}

// Hides a banner, once it has been shown.
void HideBooted(const std::unique_ptr<platform::BannerAd>& banner, bool bootFlag) {
  if (banner && bootFlag) banner->Hide();
}

}  // namespace

void GameManager::DisableInterstitialInDebugMode() {
  if (!DebugMode) return;
  if (auto* loader = ComponentOn<InterstitialAdLoader>(InterAdArea)) loader->SetEnabled(false);
}

void GameManager::SetUpBanners() {
  if (auto* ads = engine().FindService<platform::AdServices>()) {
    bannerView1 = ads->CreateBanner(Define::Settings().BannerUnitIdHeader, platform::BannerPosition::Top);
    bannerView2 = ads->CreateBanner(Define::Settings().BannerUnitIdFooter, platform::BannerPosition::Bottom);
  }
  Load(bannerView1);
  Load(bannerView2);
  if (DebugMode) {
    TurnAdvertisingOff();
    return;
  }
  Boot(bannerView1, HeaderAdBootFlag);
  if (bannerView2) bannerView2->Hide();
  if (auto* menu = ComponentOn<MenuBannerAd>(MenuAdArea)) menu->SetEnabled(false);
}

void GameManager::TurnAdvertisingOff() {
  if (bannerView1) bannerView1->Hide();
  if (bannerView2) bannerView2->Hide();
  if (auto* menu = ComponentOn<MenuBannerAd>(MenuAdArea)) menu->SetEnabled(false);
  Show(HeaderAdArea, false);
  Show(FooterAdArea, false);
  Show(MenuAdArea, false);
}

void GameManager::RefreshAdView() {
  Load(bannerView1);
  Load(bannerView2);
  if (DebugMode) {
    TurnAdvertisingOff();
    return;
  }
  MenuBannerAd* menu = ComponentOn<MenuBannerAd>(MenuAdArea);
  if (bannerView1) bannerView1->Show();
  if (bannerView2) bannerView2->Show();
  if (menu) menu->SetEnabled(true);

  if (IsShown(StoryDialog) || IsShown(EndingDialog)) {
    HideBooted(bannerView1, HeaderAdBootFlag);
    HideBooted(bannerView2, FooterAdAreaBootFlag);
  } else if (IsShown(topView)) {
    Boot(bannerView1, HeaderAdBootFlag);
    HideBooted(bannerView2, FooterAdAreaBootFlag);
  } else if (IsShown(HintDialog)) {
    HideBooted(bannerView1, HeaderAdBootFlag);
    Boot(bannerView2, FooterAdAreaBootFlag);
  } else if (IsShown(MenuDialog)) {
    HideBooted(bannerView1, HeaderAdBootFlag);
    HideBooted(bannerView2, FooterAdAreaBootFlag);
    if (menu) {
      menu->Show();
      MenuAdAreaBootFlag = true;
    }
    return;
  } else if (Live(topView) && Live(HintDialog) && Live(MenuDialog) && Live(StoryDialog) && Live(EndingDialog)) {
    Boot(bannerView1, HeaderAdBootFlag);
    Boot(bannerView2, FooterAdAreaBootFlag);
  }
  // The menu banner shows on the menu only. Hidden here even before it first showed: enabled
  // above, it would otherwise show itself when it first runs.
  if (menu) menu->Hide();
}

void GameManager::CloseAllAdView() {
  if (DebugMode) {
    Show(HeaderAdArea, false);
    Show(FooterAdArea, false);
    Show(MenuAdArea, false);
    return;
  }
  HideBooted(bannerView1, HeaderAdBootFlag);
  HideBooted(bannerView2, FooterAdAreaBootFlag);
  if (auto* menu = ComponentOn<MenuBannerAd>(MenuAdArea); menu && MenuAdAreaBootFlag) menu->Hide();
}

void GameManager::UpdateInterstitialCountdown(float deltaTime) {
  if (timeForDisplayInterAd > kInterstitialCountdownArmed) return;
  timeForDisplayInterAd -= kInterstitialCountdownArmed * deltaTime;
  if (timeForDisplayInterAd > 0.0f) return;
  if (auto* loader = ComponentOn<InterstitialAdLoader>(InterAdArea)) loader->Show();
  timeForDisplayInterAd = 1.0f;
}

}  // namespace velmora
