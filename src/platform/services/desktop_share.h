#pragma once

#include "platform/services/leaderboard.h"
#include "platform/services/share_service.h"

namespace velmora::platform {

class AppServices;

// Sharing at a computer: the message (and address) goes to the clipboard, ready to paste
// wherever the player wants it.
class DesktopShareService : public ShareService {
 public:
  explicit DesktopShareService(AppServices& app) : app_(app) {}

  void ShareText(const std::string& caption, const std::string& message) override;
  void ShareWithImage(const std::string& text, const std::string& address,
                      const std::filesystem::path& image) override;

 private:
  AppServices& app_;
};

// No online leaderboard on the desktop: signing in and reports fail (callbacks get false),
// the boards cannot be shown. Each call writes a log line.
class OfflineLeaderboard : public Leaderboard {
 public:
  void Authenticate(Callback done) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Callback done) override;
  void ReportProgress(const std::string& achievementId, float percent, Callback done) override;
};

}  // namespace velmora::platform
