#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// The leaderboard and achievements of the platform, through the current engine's Leaderboard
// service. Nothing in the game calls it yet. A call without a callback has its outcome logged.
class iOSRankingUtility {
 public:
  using Callback = std::function<void(bool success)>;

  static void Auth(Callback callBack = {});
  static void ShowLeaderboardUI();
  static void ShowAchievementsUI();
  static void ReportScore(const std::string& leaderboardID, std::int64_t score, Callback callBack = {});
  // Submits an achievement record of that id at `percent` completion.
  static void ReportProgress(const std::string& achievementKey, float percent, Callback callBack = {});
};

}  // namespace velmora
