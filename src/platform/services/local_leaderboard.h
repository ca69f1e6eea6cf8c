#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/services/leaderboard.h"

namespace velmora::platform {

// A leaderboard kept on this computer, for the one player at it: signing in always works, scores
// (the ten best of each board, highest first) and achievement progress (the furthest reached)
// are kept in one JSON file, and "showing" a board writes it to the log. An unreadable file is
// logged, kept aside as "<file>.corrupt", and the board starts empty.
class LocalLeaderboard : public Leaderboard {
 public:
  static constexpr std::size_t kScoresKept = 10;

  explicit LocalLeaderboard(std::filesystem::path file);

  void Authenticate(Callback done) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Callback done) override;
  void ReportProgress(const std::string& achievementId, float percent, Callback done) override;

  const std::vector<std::int64_t>& scores(const std::string& leaderboardId) const;
  float progress(const std::string& achievementId) const;

 private:
  void Load();
  bool Save() const;

  std::filesystem::path file_;
  std::map<std::string, std::vector<std::int64_t>> scores_;
  std::map<std::string, float> progress_;
};

}  // namespace velmora::platform
