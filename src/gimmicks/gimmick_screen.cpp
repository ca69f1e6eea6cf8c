/*
 * Carries a puzzle screen from solved to unlocked and gives derived screens their shared helpers
 * for parts and stored input. Succeed and GameClear set clear and arm spaceTime; Update then
 * counts it down and calls UnlockItem, or OnDisable passes the rest of the delay to the game
 * manager. spaceTime also marks whether the unlock is still owed: on a solved screen, a value at
 * or below spaceLimitTime means it is.
 */
#include "gimmicks/gimmick_screen.h"

#include "controller/game_manager.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "gimmicks/armed_countdown.h"
#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/unlock_item.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/storage/preference_store.h"
#include "platform/time/sequence_runner.h"

namespace velmora {
namespace {

// The controller of the game scene, without the error line Instance() writes when there is
// none (a screen torn down with its scene).
GameManager* LiveGameManager(platform::Engine& engine) {
  GameManager* manager = engine.scenes().FindComponent<GameManager>();
  return manager && !manager->destructionPending() ? manager : nullptr;
}

}  // namespace

GimmickScreen::GimmickScreen(int number)
    : number_(number), id_(GimmickId(number)), key_(PreferenceKeys::GimmickInput(number)) {
  RegisterHandler("GameClear", [this](const platform::Value&) { GameClear(); });
}

void GimmickScreen::GameClear() {
  clear = true;
  Arm();
}

void GimmickScreen::OnPartPressed(platform::Node&) {}

void GimmickScreen::Arm() {
  spaceTime = spaceLimitTime;
  // The second counts from the next frame: this frame's time passed before the success.
  armedFrame_ = engine().clock().frameCount();
}

void GimmickScreen::Update() {
  const float seconds = engine().clock().deltaTime();
  // OnFrame may itself solve the puzzle; the armedFrame_ test below then keeps this frame's time
  // out of the delay.
  OnFrame(seconds);
  if (!clear || engine().clock().frameCount() == armedFrame_) return;
  if (!AdvanceArmedCountdown(spaceTime, spaceLimitTime, seconds)) return;
  // With the default limit of 0.7, 1.0 lies above it, so UnlockPending turns false. This comes
  // before UnlockItem so that an OnDisable brought on by the unlock does not schedule a second
  // one.
  spaceTime = 1.0f;
  if (GameManager* manager = GameManager::Instance()) UnlockItem(*manager, id_);
  OnUnlocked();
}

void GimmickScreen::OnDisable() {
  if (!UnlockPending()) return;
  GameManager* manager = LiveGameManager(engine());
  if (!manager) return;
  // The fraction left is also the seconds left, as the full delay is one second: 0.35 / 0.7 gives
  // 0.5. It must be read before spaceTime is reset.
  const float remaining = spaceTime / spaceLimitTime;
  spaceTime = 1.0f;
  // The callback may run after this screen is gone, so it copies the id, captures no this, and
  // looks the manager up again.
  platform::InvokeAfter(*manager, remaining, [&engine = engine(), id = id_] {
    if (GameManager* live = LiveGameManager(engine)) UnlockItem(*live, id);
  });
}

std::optional<int> GimmickScreen::PartIndex(const platform::Node& part) const {
  for (std::size_t i = 0; i < buttonList.size(); ++i) {
    if (buttonList[i].get() == &part) return static_cast<int>(i);
  }
  return std::nullopt;
}

void GimmickScreen::CollectPartsFromChildren(std::size_t needed) {
  buttonList.clear();
  // Surplus children stay in the list, so PartIndex can return an index of needed or more: with 5
  // children and 4 needed, the last one gives 4.
  for (platform::Node* child : node().children()) buttonList.push_back(child->ref());
  if (buttonList.size() == needed) return;
  const std::string counts =
      std::to_string(buttonList.size()) + " part(s) where the puzzle has " + std::to_string(needed);
  if (buttonList.size() > needed) {
    LogProblem(counts + "; the ones after part " + std::to_string(needed) + " do nothing");
    return;
  }
  LogProblem(counts + "; it starts empty and keeps no input under " + key_);
  StopStoring();
}

void GimmickScreen::Succeed() {
  ForgetStoredInput();
  clear = true;
  Arm();
  if (GameManager* manager = GameManager::Instance()) manager->PlaySoundEffect("se_gimmick");
}

platform::PreferenceStore& GimmickScreen::preferences() const { return engine().Service<platform::PreferenceStore>(); }

void GimmickScreen::ForgetStoredInput() {
  // Once storing has stopped, the stored value stays in place, even when the puzzle is solved.
  if (storing_ && preferences().HasKey(key_)) DeletePreference(preferences(), key_);
}

std::optional<std::vector<int>> GimmickScreen::AcceptStoredInput(
    std::vector<int> stored, std::size_t count, const std::function<bool(const std::vector<int>&)>& valid,
    std::string_view validity) const {
  if (stored.empty()) return std::nullopt;
  std::string problem;
  // The count is tested first, so valid is only called with exactly count values and may index
  // them freely.
  if (stored.size() != count) {
    problem = std::to_string(stored.size()) + " value(s) where " + id_ + " has " + std::to_string(count);
  } else if (!valid(stored)) {
    problem = "values that are not " + std::string(validity);
  } else {
    return stored;
  }
  platform::LogError("preference " + key_ + " holds " + problem + "; the puzzle starts empty");
  return std::nullopt;
}

void GimmickScreen::LogProblem(const std::string& what) const {
  platform::LogError(id_ + ": node \"" + node().path() + "\": " + what);
}

}  // namespace velmora
