/*
 * Brings the fixture game to a playable view for the benchmarks and gives them the means to step
 * it and to aim a touch. The constructor redirects the user folders, installs the runtime, loads
 * the scene, presses Start and ticks until the opening is over. Time moves only through Frames, so
 * waits are counted in frames of kFrame.
 */
#include "game_scene.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "controller/room_manager.h"
#include "game/game.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/user_dirs.h"

namespace velmora::bench {

GameScene::Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-game-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmark");
  path_ = pattern;
  std::filesystem::create_directories(path_ / "config");
  std::filesystem::create_directories(path_ / "data");
  // folder_ is declared before engine_, so this runs before the engine exists and the folder is
  // removed after it is gone.
  platform::SetUserDirs({path_ / "config", path_ / "data"});
}

GameScene::Folder::~Folder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

GameScene::GameScene() : engine_(VELMORA_GAME_FIXTURES) {
  platform::SetLogSink([](platform::LogLevel, std::string_view) {});
  platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
  platform::InstallRenderModule(engine_);
  RegisterGameComponents(engine_.registry());
  if (!engine_.scenes().LoadSceneNow("Game")) throw std::runtime_error("the fixture game does not load");
  manager_ = GameManager::Instance();
  Frames(1);
  manager_->ButtonClickForStart();
  // About 1.2 seconds of game time.
  Frames(70);
  CloseAllPopups();
}

GameScene::~GameScene() = default;

void GameScene::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.Tick(kFrame);
}

// Ends only if each close takes something off popupItems.
void GameScene::CloseAllPopups() {
  while (!manager_->popupItems.empty()) manager_->ButtonClickForClose();
  Frames(20);
}

platform::Vec2 GameScene::ScreenPointOf(std::string_view eventNode) const {
  const RoomManager* rooms = RoomManager::Instance();
  const platform::Node* room = rooms->CurrentParentRoom.get();
  // The view has the same name as its room: in bg_game01_01 the path is
  // bg_game01_01/EventArea/Dust.
  const platform::Node* node = room->Find(room->name() + "/EventArea/" + std::string(eventNode));
  if (!node) throw std::runtime_error("no event node " + std::string(eventNode));
  return platform::WorldToScreen(node->worldPosition().xy(), {0.0f, 0.0f});
}

}  // namespace velmora::bench
