/*
 * Plays the part of an advert network without any waiting: events go out from inside Load and
 * Show, before those calls return. The factories pass ownership to the caller and keep only a raw
 * pointer, which dangles once the caller destroys the advert.
 */
#include "platform/services/doubles/scripted_services.h"

namespace velmora::platform {

bool ScriptedRewardedVideo::Show() {
  ++showCalls;
  if (!available) return false;
  if (autoComplete) {
    Emit(RewardedVideoEvent::Opened);
    Emit(RewardedVideoEvent::Rewarded);
    Emit(RewardedVideoEvent::Closed);
  }
  return true;
}

void RecordingInterstitial::Load() {
  ++loadCalls;
  // The state is set before the event, so a listener that calls Show straight from Loaded finds
  // the advert ready.
  loaded_ = !loadFails;
  Emit(loadFails ? InterstitialEvent::LoadFailed : InterstitialEvent::Loaded);
}

void RecordingInterstitial::Show() {
  ++showCalls;
  if (!loaded_) {
    Emit(InterstitialEvent::ShowFailed);
    return;
  }
  // Each load is good for one Show; a second without a new Load reports ShowFailed.
  loaded_ = false;
  Emit(InterstitialEvent::Shown);
}

std::unique_ptr<BannerAd> ScriptedAdServices::CreateBanner(const std::string& unitId, BannerPosition position) {
  auto banner = std::make_unique<RecordingBannerAd>(unitId, position);
  banners.push_back(banner.get());
  return banner;
}

std::unique_ptr<InterstitialAd> ScriptedAdServices::CreateInterstitial(const std::string&) {
  auto interstitial = std::make_unique<RecordingInterstitial>();
  interstitials.push_back(interstitial.get());
  return interstitial;
}

std::unique_ptr<RewardedVideo> ScriptedAdServices::CreateRewardedVideo(const std::string&) {
  auto video = std::make_unique<ScriptedRewardedVideo>();
  videos.push_back(video.get());
  return video;
}

}  // namespace velmora::platform
