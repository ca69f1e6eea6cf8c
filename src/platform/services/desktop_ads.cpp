/*
 * Provides adverts on a desktop, where banners and interstitials just write to the log and
 * rewarded videos run on timers. A rewarded video moves from Idle through Loading and Ready to
 * Playing and back to Idle. Load and Show start the timed states, and DesktopAdServices::Tick
 * feeds frame time to Advance, which ends them. Videos enter themselves in their owner's videos_
 * list, which is how Tick and playingVideo reach them.
 */
#include "platform/services/desktop_ads.h"

#include <algorithm>

#include "platform/core/log.h"

namespace velmora::platform {
namespace {

class LoggingBanner : public BannerAd {
 public:
  LoggingBanner(std::string unitId, BannerPosition position)
      : name_(std::string(position == BannerPosition::Top ? "top" : "bottom") + " banner " + unitId) {}

  void Load() override { LogInfo("Ads: " + name_ + " requested"); }
  void Show() override {
    // Only a change of visibility is logged, so repeated calls to Show write one line.
    if (!shown_) LogInfo("Ads: " + name_ + " shown");
    shown_ = true;
  }
  void Hide() override {
    if (shown_) LogInfo("Ads: " + name_ + " hidden");
    shown_ = false;
  }
  bool shown() const override { return shown_; }

 private:
  std::string name_;
  bool shown_ = false;
};

class LoggingInterstitial : public InterstitialAd {
 public:
  explicit LoggingInterstitial(std::string unitId) : unitId_(std::move(unitId)) {}

  void Load() override {
    loaded_ = true;
    // The event goes out before Load returns, with loaded_ already set, so a listener may call
    // Show from it.
    Emit(InterstitialEvent::Loaded);
  }
  bool loaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) {
      Emit(InterstitialEvent::ShowFailed);
      return;
    }
    // Nothing to show at a computer: the advert opens and is dismissed at once.
    loaded_ = false;
    LogInfo("Ads: interstitial " + unitId_ + " shown");
    // loaded_ is already false here, so a listener that calls Load on Dismissed leaves the next
    // advert loaded.
    Emit(InterstitialEvent::Shown);
    Emit(InterstitialEvent::Dismissed);
  }

 private:
  std::string unitId_;
  bool loaded_ = false;
};

}  // namespace

DesktopRewardedVideo::DesktopRewardedVideo(DesktopAdServices& owner, std::string unitId, float loadSeconds,
                                           float watchSeconds)
    : owner_(owner), unitId_(std::move(unitId)), loadSeconds_(loadSeconds), watchSeconds_(watchSeconds) {
  owner_.videos_.push_back(this);
}

DesktopRewardedVideo::~DesktopRewardedVideo() { std::erase(owner_.videos_, this); }

void DesktopRewardedVideo::Load() {
  // A repeated Load neither restarts a running countdown nor discards a video that is ready.
  if (state_ != State::Idle) return;
  state_ = State::Loading;
  secondsLeft_ = loadSeconds_;
}

bool DesktopRewardedVideo::Show() {
  if (state_ != State::Ready) return false;
  state_ = State::Playing;
  secondsLeft_ = watchSeconds_;
  LogInfo("Ads: rewarded video " + unitId_ + " started");
  Emit(RewardedVideoEvent::Opened);
  return true;
}

void DesktopRewardedVideo::Close() {
  if (state_ != State::Playing) return;
  state_ = State::Idle;
  secondsLeft_ = 0.0f;
  LogInfo("Ads: rewarded video " + unitId_ + " closed before the end");
  Emit(RewardedVideoEvent::Closed);
}

// Counts down the current timed state. With 0.5 seconds to load and ticks of 0.2, the rest goes
// 0.3, 0.1, then below zero, so the third tick makes the video ready. Time left over is dropped.
void DesktopRewardedVideo::Advance(float seconds) {
  if (state_ != State::Loading && state_ != State::Playing) return;
  secondsLeft_ -= seconds;
  if (secondsLeft_ > 0.0f) return;
  secondsLeft_ = 0.0f;
  if (state_ == State::Loading) {
    state_ = State::Ready;
    Emit(RewardedVideoEvent::Loaded);
    // Without this return a finished load would run on into the reward.
    return;
  }
  // The state is Idle before the events go out, so a listener may call Load again. Rewarded
  // precedes Closed, so a Closed without it means the player gave up.
  state_ = State::Idle;
  LogInfo("Ads: rewarded video " + unitId_ + " watched");
  Emit(RewardedVideoEvent::Rewarded);
  Emit(RewardedVideoEvent::Closed);
}

std::unique_ptr<BannerAd> DesktopAdServices::CreateBanner(const std::string& unitId, BannerPosition position) {
  return std::make_unique<LoggingBanner>(unitId, position);
}

std::unique_ptr<InterstitialAd> DesktopAdServices::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<LoggingInterstitial>(unitId);
}

std::unique_ptr<RewardedVideo> DesktopAdServices::CreateRewardedVideo(const std::string& unitId) {
  return std::make_unique<DesktopRewardedVideo>(*this, unitId, settings_.loadSeconds, settings_.watchSeconds);
}

DesktopRewardedVideo* DesktopAdServices::playingVideo() const {
  // If several videos are playing, the one created first is returned.
  for (DesktopRewardedVideo* video : videos_) {
    if (video->state() == DesktopRewardedVideo::State::Playing) return video;
  }
  return nullptr;
}

void DesktopAdServices::Tick(Engine& engine) {
  // Unscaled time keeps the countdowns independent of the game's time scale.
  const float seconds = engine.clock().unscaledDeltaTime();
  // A listener may create or destroy videos; walk a copy and skip the ones gone meanwhile.
  ticking_.assign(videos_.begin(), videos_.end());
  for (DesktopRewardedVideo* video : ticking_) {
    // The pointer is looked up before it is dereferenced, since it may belong to a destroyed
    // video. A video created during this pass is not in the copy and first advances on the next
    // tick.
    if (std::find(videos_.begin(), videos_.end(), video) != videos_.end()) video->Advance(seconds);
  }
}

}  // namespace velmora::platform
