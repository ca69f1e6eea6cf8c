#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services/ad_services.h"

namespace velmora::platform {

class DesktopAdServices;

// A rewarded video for a player at a computer: there is no advert to watch, so "watching" is a
// short countdown the game's interface shows (state(), secondsLeft()), after which the reward
// is granted. Load is ready after loadSeconds; Close() during the countdown gives up without
// the reward. Time is real time, ticked by its DesktopAdServices.
class DesktopRewardedVideo : public RewardedVideo {
 public:
  enum class State { Idle, Loading, Ready, Playing };

  DesktopRewardedVideo(DesktopAdServices& owner, std::string unitId, float loadSeconds, float watchSeconds);
  ~DesktopRewardedVideo() override;

  void Load() override;
  bool ready() const override { return state_ == State::Ready; }
  bool Show() override;
  // The player closes the video before the countdown ends: no reward.
  void Close();

  State state() const { return state_; }
  float secondsLeft() const { return secondsLeft_; }
  const std::string& unitId() const { return unitId_; }

  void Advance(float seconds);

 private:
  DesktopAdServices& owner_;
  std::string unitId_;
  float loadSeconds_;
  float watchSeconds_;
  State state_ = State::Idle;
  float secondsLeft_ = 0.0f;
};

// Adverts on the desktop: banners and interstitials only write log lines (there is nowhere to
// show them), rewarded videos are DesktopRewardedVideo. Add it as a FrameSystem (any phase) so
// that the videos' countdowns run.
class DesktopAdServices : public AdServices, public FrameSystem {
 public:
  struct Settings {
    float loadSeconds = 0.5f;
    float watchSeconds = 5.0f;
  };

  DesktopAdServices() = default;
  explicit DesktopAdServices(Settings settings) : settings_(settings) {}

  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;

  // The video whose countdown is running, for the interface; nullptr when none.
  DesktopRewardedVideo* playingVideo() const;

  void Tick(Engine& engine) override;

 private:
  friend class DesktopRewardedVideo;

  Settings settings_;
  std::vector<DesktopRewardedVideo*> videos_;
  std::vector<DesktopRewardedVideo*> ticking_;  // reused by every tick
};

}  // namespace velmora::platform
