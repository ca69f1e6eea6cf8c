#include "platform/services/desktop_share.h"

#include "platform/core/log.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

void DesktopShareService::ShareText(const std::string& caption, const std::string& message) {
  app_.SetClipboardText(message);
  LogInfo("Share (" + caption + "): message copied to the clipboard");
}

void DesktopShareService::ShareWithImage(const std::string& text, const std::string& address,
                                         const std::filesystem::path& image) {
  app_.SetClipboardText(address.empty() ? text : text + "\n" + address);
  LogInfo("Share: text copied to the clipboard; picture at " + image.string());
}

void OfflineLeaderboard::Authenticate(Callback done) {
  LogInfo("Leaderboard: not available on this computer");
  if (done) done(false);
}

void OfflineLeaderboard::ShowLeaderboards() { LogInfo("Leaderboard: not available on this computer"); }

void OfflineLeaderboard::ShowAchievements() { LogInfo("Achievements: not available on this computer"); }

void OfflineLeaderboard::ReportScore(const std::string& leaderboardId, std::int64_t score, Callback done) {
  LogInfo("Leaderboard: score " + std::to_string(score) + " for " + leaderboardId + " not sent (offline)");
  if (done) done(false);
}

void OfflineLeaderboard::ReportProgress(const std::string& achievementId, float percent, Callback done) {
  LogInfo("Achievements: progress " + std::to_string(percent) + " for " + achievementId + " not sent (offline)");
  if (done) done(false);
}

}  // namespace velmora::platform
