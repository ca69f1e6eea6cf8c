#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/rewarded_video.h"

namespace velmora::platform {

enum class BannerPosition { Top, Bottom };

// A banner strip. Loading asks for fresh content; showing and hiding only change visibility.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool shown() const = 0;
};

enum class InterstitialEvent { Loaded, LoadFailed, Shown, ShowFailed, Cancelled, Tapped, Dismissed };

// A full-screen advert shown between moments of play. Events reach the listener on the main
// thread.
class InterstitialAd {
 public:
  using Listener = std::function<void(InterstitialEvent)>;

  virtual ~InterstitialAd() = default;
  virtual void Load() = 0;
  virtual bool loaded() const = 0;
  // Shows the loaded advert; without one, reports ShowFailed.
  virtual void Show() = 0;
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void Emit(InterstitialEvent event) {
    if (listener_) listener_(event);
  }

 private:
  Listener listener_;
};

// Makes the adverts of the game: banners, interstitials and rewarded videos. The objects made
// must not outlive the service.
class AdServices {
 public:
  virtual ~AdServices() = default;
  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) = 0;
};

}  // namespace velmora::platform
