#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "controller/game_manager.h"
#include "platform/audio/recording_mixer.h"
#include "platform/engine/engine.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {

// The game scene of the fixture (tests/fixtures/keyevents) over the game's own tables and its
// story and ending dialogs, with stand-in sounds, its save in a folder of its own, and frames of
// a fixed step. The first view "bg_game01_01" holds three objects that open close-up popups:
// "Backdrop" (the empty popup "spare900", where a test puts the event node it needs), "Pedestal"
// ("spare053") and "Machine" ("spare054"); "bg_game01_02" is an empty view to leave to.
class GameSceneTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  GameSceneTest();
  ~GameSceneTest() override;

  GameManager& manager() { return *manager_; }
  platform::Engine& engine() { return engine_; }
  platform::RecordingMixer& mixer();

  // A new game as the start button leaves it once the opening has been read: the first-start
  // flags set, the curtain clear, touches free.
  void EnterNewGame();
  void Frames(int count);
  void Seconds(float seconds);

  // The node at a path from a top-level node of the scene; fails the test when there is none.
  platform::Node& At(std::string_view path);
  // The main view shown and the content of the close-up popup shown.
  platform::Node& MainView();
  platform::Node* CloseUp();
  // A press and release on the node's screen point, through the engine's input, then a frame.
  void Tap(const platform::Node& node);
  // Opens the close-up popup `spareId` from the view object `viewNode` (its LOOK_SPARE rule).
  platform::Node& OpenCloseUp(std::string_view viewNode, const std::string& spareId);
  // Adds an event node with its rules and an "Object" picture named `picture` to the EventArea
  // of a view or close-up popup: a sprite in a view, a UI image in a popup, as the content has
  // them. Taps at `position` (the view's units, the popup's pixels) reach it.
  platform::Node& AddEventNode(platform::Node& viewOrCloseUp, const std::string& name, const std::string& picture,
                               std::vector<EventItem> rules, platform::Vec2 position = {});
  static EventItem KeyEventRule(const std::string& id, platform::Node* linked1 = nullptr,
                                platform::Node* linked2 = nullptr);

  // Closes popup records from the top until the foreground one is of `type`, or none is left,
  // and waits out the pause that follows the last one.
  void CloseUntil(int type);
  void CloseAll() { CloseUntil(-1); }

  // Puts items into the inventory as a loaded game would hold them, and selects one (unless it
  // is selected already).
  void Hold(const std::string& itemId, int count = 1);
  void Select(const std::string& itemId);
  int HeldCount(std::string_view itemId) const;

  bool Flag(std::string_view key) { return manager_->GetFlag(key); }
  void SetFlag(std::string_view key, bool value) { manager_->SetFlag(key, value); }
  // The flag as the save file on disk has it.
  bool SavedFlag(const std::string& key) const;
  // The line the message area shows, and the sounds played since the last ClearSounds().
  std::string Message();
  // Every message line waiting in the popup stack, foreground record first.
  std::vector<std::string> MessageLines() const;
  std::vector<std::string> Sounds();
  void ClearSounds();
  static float Alpha(const platform::Node& node);
  static void SetPictureAlpha(platform::Node& node, float alpha);

  // The content root the engine reads and the folder of the save.
  TempDir content_;
  TempDir user_;
  LogCapture log_;
  platform::Engine engine_;

 private:
  GameManager* manager_ = nullptr;
};

}  // namespace velmora::testing
