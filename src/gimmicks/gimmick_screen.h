#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {
class Node;
class PreferenceStore;
class SpriteAtlas;
}  // namespace velmora::platform

namespace velmora {

class GameManager;

// What every puzzle screen shares: the solved state, the one-second unlock delay and the
// success path, the preference key of its input in progress, and its parts. The kinds of screen
// (dials, toggles, keypad, sequences, clock, columns, tile swap) derive from it.
//
// Success deletes the stored input, plays "se_gimmick" and arms the delay; one second later
// UnlockItem sets the solved flag, removes the screen's popup, shows the unlock message and
// saves. A screen closed during that second hands the rest of the delay to the controller, so
// a solved puzzle is never lost by closing it quickly.
class GimmickScreen : public platform::Component {
 public:
  // The unlock delay (an armed countdown) and the solved state. Nothing the player does on the
  // screen or its parts has any effect while `clear` is set.
  float spaceTime = 1.0f;
  float spaceLimitTime = 0.7f;
  bool clear = false;
  // Where picture parts take their pictures from, by name.
  std::shared_ptr<platform::SpriteAtlas> spriteAtlasGimmick;
  // The parts in index order.
  std::vector<platform::Ref<platform::Node>> buttonList;

  // Forces the solved state: the delay runs and the puzzle unlocks; no sound, and the stored
  // input stays. Also the named handler "GameClear".
  void GameClear();

  int number() const { return number_; }
  const std::string& gimmickId() const { return id_; }
  const std::string& inputKey() const { return key_; }

  // A press on one of the parts: the part controllers hand their node here.
  virtual void OnPartPressed(platform::Node& part);

 protected:
  explicit GimmickScreen(int number);

  void Update() final;
  void OnDisable() override;
  // Per-frame work of the kind, run before the unlock delay.
  virtual void OnFrame(float) {}
  // After UnlockItem has been called.
  virtual void OnUnlocked() {}

  // The index of the node in buttonList (its first match); nothing when it is not a part.
  std::optional<int> PartIndex(const platform::Node& part) const;
  // Fills buttonList with the node's direct children in child order. A count other than
  // `needed` is logged naming the node; with fewer the screen starts empty and stops storing,
  // so a broken template never writes over input kept for the whole puzzle.
  void CollectPartsFromChildren(std::size_t needed);

  // The success step: the stored input is deleted, the delay armed, the screen solved and
  // "se_gimmick" played.
  void Succeed();

  platform::PreferenceStore& preferences() const;
  // Whether the screen may write its input under its key (see CollectPartsFromChildren).
  bool storing() const { return storing_; }
  void StopStoring() { storing_ = false; }
  void ForgetStoredInput();
  // Input read back from the preference store, when there are `count` values and `valid`
  // accepts them; otherwise nothing, with a log line naming the key when something was stored
  // (an old or edited preferences file): the puzzle then starts empty.
  std::optional<std::vector<int>> AcceptStoredInput(std::vector<int> stored, std::size_t count,
                                                    const std::function<bool(const std::vector<int>&)>& valid,
                                                    std::string_view validity) const;

  // A content problem of this screen, logged with the puzzle's id and the node's path.
  void LogProblem(const std::string& what) const;

 private:
  bool UnlockPending() const { return clear && spaceTime <= spaceLimitTime; }
  void Arm();

  int number_;
  std::string id_;
  std::string key_;
  bool storing_ = true;
  std::int64_t armedFrame_ = -1;
};

}  // namespace velmora
