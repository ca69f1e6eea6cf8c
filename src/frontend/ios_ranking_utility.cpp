/*
 * Forwards sign-in, score and achievement calls to the Leaderboard service of the engine current
 * at that moment. Each call looks the service up afresh through Board() and does nothing when
 * there is none, so then a given callback is not run and no outcome is logged.
 */
#include "frontend/ios_ranking_utility.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/services/leaderboard.h"

namespace velmora {
namespace {

platform::Leaderboard* Board() {
  platform::Engine* engine = platform::Engine::Current();
  return engine ? engine->FindService<platform::Leaderboard>() : nullptr;
}

// The given callback, or one that logs the outcome in these words.
iOSRankingUtility::Callback OrLog(iOSRankingUtility::Callback callBack, const char* succeeded, const char* failed) {
  // An empty std::function tests false, which is what the default argument gives. The fallback
  // lambda keeps only the two pointers, so the words must outlive the request; the string literals
  // passed here do.
  if (callBack) return callBack;
  return [succeeded, failed](bool success) { platform::LogInfo(success ? succeeded : failed); };
}

}  // namespace

void iOSRankingUtility::Auth(Callback callBack) {
  if (platform::Leaderboard* board = Board()) board->Authenticate(OrLog(std::move(callBack), "認証成功", "認証失敗"));
}

void iOSRankingUtility::ShowLeaderboardUI() {
  if (platform::Leaderboard* board = Board()) board->ShowLeaderboards();
}

void iOSRankingUtility::ShowAchievementsUI() {
  if (platform::Leaderboard* board = Board()) board->ShowAchievements();
}

void iOSRankingUtility::ReportScore(const std::string& leaderboardID, std::int64_t score, Callback callBack) {
  if (platform::Leaderboard* board = Board()) {
    board->ReportScore(leaderboardID, score, OrLog(std::move(callBack), "スコア送信成功", "スコア送信失敗"));
  }
}

void iOSRankingUtility::ReportProgress(const std::string& achievementKey, float percent, Callback callBack) {
  if (platform::Leaderboard* board = Board()) {
    board->ReportProgress(achievementKey, percent, OrLog(std::move(callBack), "進捗送信成功", "進捗送信失敗"));
  }
}

}  // namespace velmora
