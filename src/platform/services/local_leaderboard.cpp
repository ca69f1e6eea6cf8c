/*
 * Keeps scores and progress in two maps, filled from the file once in the constructor and written
 * back in full after each accepted report. Each board's list is held from high to low, which the
 * insertion relies on. Callbacks run before the reporting method returns and, for an accepted
 * report, tell whether the write succeeded; a failed write leaves the new value in memory.
 */
#include "platform/services/local_leaderboard.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

void Report(const Leaderboard::Callback& done, bool success) {
  if (done) done(success);
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void LocalLeaderboard::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const std::optional<std::string> text = ReadWholeFile(file_);
  // Parsing without exceptions turns bad JSON into a discarded value, and an unreadable file
  // becomes null; neither is an object, so both end in the branch that sets the file aside. A
  // missing key counts as empty, but one of the wrong type rejects the whole file.
  const json document = text ? json::parse(*text, nullptr, false) : json();
  const json scores = document.is_object() ? document.value("scores", json::object()) : json();
  const json achievements = document.is_object() ? document.value("achievements", json::object()) : json();
  if (!scores.is_object() || !achievements.is_object()) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::filesystem::rename(file_, aside, ec);
    LogError("Leaderboard " + file_.string() + " cannot be read; kept as " + aside.string() + ", starting empty");
    return;
  }
  for (const auto& [board, list] : scores.items()) {
    if (!list.is_array()) continue;
    for (const json& score : list) {
      if (score.is_number_integer()) scores_[board].push_back(score.get<std::int64_t>());
    }
    // Reverse iterators put the highest first, the order ReportScore's binary search needs, even
    // after a hand edit.
    std::sort(scores_[board].rbegin(), scores_[board].rend());
  }
  for (const auto& [id, percent] : achievements.items()) {
    if (percent.is_number()) progress_[id] = percent.get<float>();
  }
}

bool LocalLeaderboard::Save() const {
  json document = {{"scores", json::object()}, {"achievements", json::object()}};
  for (const auto& [board, list] : scores_) document["scores"][board] = list;
  for (const auto& [id, percent] : progress_) document["achievements"][id] = percent;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  if (WriteFileAtomically(file_, document.dump(2) + "\n", &error)) return true;
  LogWarning("Leaderboard: cannot write " + file_.string() + ": " + error);
  return false;
}

void LocalLeaderboard::Authenticate(Callback done) { Report(done, true); }

void LocalLeaderboard::ShowLeaderboards() {
  if (scores_.empty()) LogInfo("Leaderboard: no scores yet");
  for (const auto& [board, list] : scores_) {
    std::string line = "Leaderboard " + board + ":";
    for (std::int64_t score : list) line += " " + std::to_string(score);
    LogInfo(line);
  }
}

void LocalLeaderboard::ShowAchievements() {
  if (progress_.empty()) LogInfo("Achievements: none yet");
  for (const auto& [id, percent] : progress_) LogInfo("Achievement " + id + ": " + std::to_string(percent) + " %");
}

void LocalLeaderboard::ReportScore(const std::string& leaderboardId, std::int64_t score, Callback done) {
  std::vector<std::int64_t>& list = scores_[leaderboardId];
  // Finds the first lower score, so an equal one goes behind those already there: 70 into 90, 70,
  // 50 gives 90, 70, 70, 50. A score below ten kept ones lands eleventh and is cut off again.
  list.insert(std::upper_bound(list.begin(), list.end(), score, std::greater<>()), score);
  if (list.size() > kScoresKept) list.resize(kScoresKept);
  Report(done, Save());
}

void LocalLeaderboard::ReportProgress(const std::string& achievementId, float percent, Callback done) {
  // Refused before the map is touched, so no entry appears for it.
  if (!std::isfinite(percent)) {
    Report(done, false);
    return;
  }
  float& kept = progress_[achievementId];
  // A new entry starts at 0 and progress never falls: 40 followed by 25 stays 40, and 130 is kept
  // as 100.
  kept = std::max(kept, std::clamp(percent, 0.0f, 100.0f));
  Report(done, Save());
}

const std::vector<std::int64_t>& LocalLeaderboard::scores(const std::string& leaderboardId) const {
  static const std::vector<std::int64_t> kNone;
  const auto it = scores_.find(leaderboardId);
  return it == scores_.end() ? kNone : it->second;
}

float LocalLeaderboard::progress(const std::string& achievementId) const {
  const auto it = progress_.find(achievementId);
  return it == progress_.end() ? 0.0f : it->second;
}

}  // namespace velmora::platform
