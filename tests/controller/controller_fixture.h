#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controller/game_manager.h"
#include "controller/room_manager.h"
#include "data/records/save_data.h"
#include "platform/audio/recording_mixer.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/services/app_services.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// The game scene of the fixture content (tests/fixtures/controller) on the headless runtime, as a
// player meets it: a fresh folder for the save and the preferences, a recording mixer, frames of
// 1/60 s, taps through the engine's input queue and presses of the scene's buttons.
class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest();
  ~ControllerTest() override;

  // Starts the program on the game scene and runs its first frame. The save and the preferences
  // of an earlier launch are still there.
  void Launch(platform::SystemLanguage language = platform::SystemLanguage::English);
  // Quits the running program and starts it again.
  void Relaunch();

  void Frames(int count);
  void Seconds(float seconds);
  // A press and release at a screen point (design pixels), a frame after each, as the driver's
  // "tap" does.
  void TapScreen(platform::Vec2 screen);
  void TapWorld(platform::Vec2 world);
  // A tap on the centre of an event node of the view shown.
  void TapObject(std::string_view name);
  // A tap on the node's screen point; the node must be shown.
  void Tap(std::string_view path);
  // The button of the node (its Pressable), then a frame; the node must be shown.
  void Press(std::string_view path);
  // A drag of the pointer from one screen point to another in `steps` frames.
  void Drag(platform::Vec2 from, platform::Vec2 to, int steps);

  // Start from the start menu, the curtain, and the opening narration closed with the close
  // button, until touches reach the room again.
  void StartNewGame();
  // Presses the close button until the popups are gone, then waits out the touch pause.
  void CloseAllPopups();
  // Gives the items as a key event would, then closes their popups.
  void Give(std::initializer_list<const char*> ids);
  // Lets a move arrive and the curtain fade in again.
  void FinishMove();

  platform::Engine& engine() { return *engine_; }
  GameManager& manager();
  RoomManager& rooms();
  platform::RecordingMixer& mixer();
  platform::Node* Find(std::string_view path) const;
  // The node at the path, which must exist: without it the test fails, and the controller's node
  // stands in so that the test can go on to its other checks.
  platform::Node& Get(std::string_view path) const;
  bool Shown(std::string_view path) const;
  // The event node of the view shown, by name (found like Get).
  platform::Node& EventNode(std::string_view name) const;

  // The ids of the held items, in cell order, with "xN" after an id held N > 1 times.
  std::vector<std::string> HeldItems() const;
  // What the message area says, or "" when it is hidden.
  std::string MessageShown() const;
  // The popup content under Container/Items of the item popup, by name; "" for none.
  std::string ItemInPopup() const;
  // Effect names played since the last call, in order.
  std::vector<std::string> SoundsPlayed();

  // The game state in the save file, maps included.
  SaveData SavedGame() const;
  std::filesystem::path SaveFile() const;
  void WriteSave(const SaveData& data) const;

  TempDir folders_;
  LogCapture log_;

 private:
  std::unique_ptr<platform::Engine> engine_;
  platform::SystemLanguage language_ = platform::SystemLanguage::English;
  std::size_t soundsSeen_ = 0;
};

}  // namespace velmora::testing
