#pragma once

#include <filesystem>
#include <string_view>

#include "controller/game_manager.h"
#include "platform/core/math.h"
#include "platform/engine/engine.h"

namespace velmora::bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The fixture game started and in its game view, the opening narration closed; the save and the
// preferences in a folder of its own, removed afterwards; the log silenced.
class GameScene {
 public:
  GameScene();
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  platform::Engine& engine() { return engine_; }
  GameManager& manager() { return *manager_; }
  void Frames(int count);
  // Closes every popup and lets the touch pause run out.
  void CloseAllPopups();
  // The screen point of an event node of the view shown.
  platform::Vec2 ScreenPointOf(std::string_view eventNode) const;

 private:
  class Folder {
   public:
    Folder();
    ~Folder();
    const std::filesystem::path& path() const { return path_; }

   private:
    std::filesystem::path path_;
  };

  Folder folder_;
  platform::Engine engine_;
  GameManager* manager_ = nullptr;
};

}  // namespace velmora::bench
