#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_services.h"
#include "platform/services/leaderboard.h"
#include "platform/services/share_service.h"

namespace velmora::platform {

// A rewarded video whose availability and events a test decides. With autoComplete, Show
// fires Opened, Rewarded and Closed at once.
class ScriptedRewardedVideo : public RewardedVideo {
 public:
  bool available = true;
  bool autoComplete = false;
  int loadCalls = 0;
  int showCalls = 0;

  void Load() override { ++loadCalls; }
  bool ready() const override { return available; }
  bool Show() override;
  void Fire(RewardedVideoEvent event) { Emit(event); }
};

class RecordingBannerAd : public BannerAd {
 public:
  RecordingBannerAd(std::string unitId, BannerPosition position) : unitId(std::move(unitId)), position(position) {}

  std::string unitId;
  BannerPosition position;
  int loadCalls = 0;
  int showCalls = 0;
  int hideCalls = 0;

  void Load() override { ++loadCalls; }
  void Show() override { ++showCalls; shown_ = true; }
  void Hide() override { ++hideCalls; shown_ = false; }
  bool shown() const override { return shown_; }

 private:
  bool shown_ = false;
};

// An interstitial that loads when asked (unless loadFails) and reports Shown on Show.
class RecordingInterstitial : public InterstitialAd {
 public:
  bool loadFails = false;
  int loadCalls = 0;
  int showCalls = 0;

  void Load() override;
  bool loaded() const override { return loaded_; }
  void Show() override;
  void Fire(InterstitialEvent event) { Emit(event); }

 private:
  bool loaded_ = false;
};

// Makes the recording adverts above and keeps pointers to them for the test to inspect.
class ScriptedAdServices : public AdServices {
 public:
  std::vector<RecordingBannerAd*> banners;
  std::vector<RecordingInterstitial*> interstitials;
  std::vector<ScriptedRewardedVideo*> videos;

  std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId) override;
};

// Records every share; ShareText answers with `leftFiles` (nothing: a share sheet took it).
class RecordingShareService : public ShareService {
 public:
  struct Shared {
    std::string caption;
    std::string text;
    std::string address;
    std::filesystem::path image;
  };
  std::vector<Shared> shared;
  std::optional<SharedFiles> leftFiles;

  std::optional<SharedFiles> ShareText(const std::string& caption, const std::string& message) override {
    shared.push_back({caption, message, {}, {}});
    return leftFiles;
  }
  void ShareWithImage(const std::string& text, const std::string& address,
                      const std::filesystem::path& image) override {
    shared.push_back({{}, text, address, image});
  }
};

// Answers every call with `succeeds` and records what was reported.
class ScriptedLeaderboard : public Leaderboard {
 public:
  bool succeeds = true;
  std::vector<std::pair<std::string, std::int64_t>> scores;
  std::vector<std::pair<std::string, float>> progress;
  int boardsShown = 0;
  int achievementsShown = 0;

  void Authenticate(Callback done) override {
    if (done) done(succeeds);
  }
  void ShowLeaderboards() override { ++boardsShown; }
  void ShowAchievements() override { ++achievementsShown; }
  void ReportScore(const std::string& id, std::int64_t score, Callback done) override {
    scores.emplace_back(id, score);
    if (done) done(succeeds);
  }
  void ReportProgress(const std::string& id, float percent, Callback done) override {
    progress.emplace_back(id, percent);
    if (done) done(succeeds);
  }
};

}  // namespace velmora::platform
