#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/single_instance.h"
#include "platform/services/ad_services.h"

namespace velmora {

// The full-screen advert shown a second after the player comes back to the game. It loads one
// before its first frame and again after one fails to show or has been dismissed; every event
// of the advert is logged. A disabled loader (no adverts in debug mode) never loads anything.
class InterstitialAdLoader : public platform::Component {
 public:
  static constexpr const char* kUnitId = "interstitial";

  // Shows the loaded advert; nothing when there is none.
  void Show();
  platform::InterstitialAd* interstitial() const { return interstitial_.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEvent(platform::InterstitialEvent event);

  std::unique_ptr<platform::InterstitialAd> interstitial_;
};

// The banner inside the menu dialog. It shows its banner when it first runs after it has been
// enabled, unless it was asked to hide before then; disabling it hides the banner.
class MenuBannerAd : public platform::Component {
 public:
  static constexpr const char* kUnitId = "menu";

  void Show();
  void Hide();
  bool shown() const { return banner_ && banner_->shown(); }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  std::unique_ptr<platform::BannerAd> banner_;
  bool showOnFirstRun_ = true;
};

// Watches the app's focus: when the player comes back, the game controller's interstitial
// countdown starts (when there is a controller with its interstitial place). One lives for the
// whole run; it is kept across scenes with the nodes the title screen clears.
class BackgroundManager : public platform::SingleInstance<BackgroundManager> {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace velmora
