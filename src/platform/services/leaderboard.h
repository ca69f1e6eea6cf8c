#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace velmora::platform {

// An online leaderboard and achievements service. Every callback says whether the step worked.
class Leaderboard {
 public:
  using Callback = std::function<void(bool success)>;

  virtual ~Leaderboard() = default;
  virtual void Authenticate(Callback done) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Callback done) = 0;
  virtual void ReportProgress(const std::string& achievementId, float percent, Callback done) = 0;
};

}  // namespace velmora::platform
