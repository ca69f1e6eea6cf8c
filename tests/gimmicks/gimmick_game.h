#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "controller/game_manager.h"
#include "platform/audio/recording_mixer.h"
#include "platform/core/math.h"
#include "platform/engine/engine.h"
#include "platform/services/app_services.h"
#include "support/temp_dir.h"

namespace velmora::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// A content root for the puzzle tests: the real tables and the built puzzle templates, the
// fixture scene (a controller, the popups and the message area) and rooms, and a stand-in
// picture for every sprite the templates and the puzzles' code name, so nothing depends on the
// real pictures.
void WriteGimmickContent(const TempDir& root);
// Every sprite name of the atlas Sprite/gimmicks that the built templates or the code name.
std::vector<std::string> GimmickSpriteNames();

// The game scene around the puzzle popup, on one engine with fixed 1/60 s frames. The content
// root, the preferences file and the saved game live in folders the test owns, so a second
// GimmickGame over the same folders is the game started again.
class GimmickGame {
 public:
  struct Folders {
    std::filesystem::path content;
    std::filesystem::path config;
    std::filesystem::path data;
  };

  explicit GimmickGame(const Folders& folders, platform::SystemLanguage language = platform::SystemLanguage::English);
  ~GimmickGame();

  platform::Engine& engine() { return *engine_; }
  GameManager& manager();
  platform::RecordingMixer& mixer();
  platform::PreferenceStore& preferences();

  void Frames(int count, float step = kFrame);
  // Opens the puzzle as a tap on an object with its LOOK_GIMMICK rule does, then runs a frame.
  void Open(std::string_view gimmickId);
  // The popup's close button.
  void Close();

  // The open puzzle's template root, or null.
  platform::Node* Screen() const;
  // A node under the open screen by path ("Parts/Dial2"), or null.
  platform::Node* Find(std::string_view path) const;

  // Pointer input as the window gives it, in design-screen pixels; each ends with one frame.
  // Pointer 0 is the mouse, 1 and up are fingers.
  void Tap(platform::Vec2 screen, int pointer = 0);
  void Tap(const platform::Node& uiNode);
  void Drag(platform::Vec2 from, platform::Vec2 to, int moves, int pointer = 0);
  platform::Vec2 ScreenPointOf(const platform::Node& uiNode) const;
  platform::Vec2 WorldToScreen(platform::Vec2 world) const;

  // The line the message area shows, and whether it is shown.
  std::string MessageShown() const;
  // The flag in the running game and in the save file on disk.
  bool FlagInGame(std::string_view key);
  bool FlagInSaveFile(std::string_view key) const;

 private:
  Folders folders_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace velmora::testing
