#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frontend/title_handoff.h"
#include "game/game.h"
#include "platform/audio/recording_mixer.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/scene/pressable.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/services/doubles/scripted_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/user_dirs.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {

// The built content root (pictures, sounds, tables, templates, the title scene), copied once for
// the whole test program, with the scenes the tests add: a stand-in "Game" scene the title
// opens, and screens of the game controller made for one test suite or another.
class ContentCopy {
 public:
  ContentCopy(const std::filesystem::path& built, const std::vector<std::pair<std::string, std::string>>& added) {
    std::filesystem::copy(built, dir_.path(), std::filesystem::copy_options::recursive);
    for (const auto& [name, text] : added) dir_.Write(name, text);
  }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// An engine over such a copy, as the program makes one (the runtime, the render module, the
// game), but with the runtime's scripted test services, and the player's folders in a fresh
// folder of the test: each test starts as a first run.
class ScreenTest : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

 protected:
  explicit ScreenTest(const std::filesystem::path& content) : engine_(Start(content, home_)) {
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    platform::InstallRenderModule(engine_);
    InstallGame(engine_);
    TitleHandoff::TakeGameViewRequest();
  }
  ~ScreenTest() override {
    TitleHandoff::TakeGameViewRequest();
    platform::SetUserDirs(previousDirs_);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Tick(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  bool Load(const char* scene) { return engine_.scenes().LoadSceneNow(scene); }
  platform::Node& At(std::string_view path) {
    platform::Node* node = engine_.Find(path);
    if (node == nullptr) ADD_FAILURE() << "no node at " << path;
    return node ? *node : engine_.activeScene().holder();
  }
  // Presses the button at `path` as a player's click does; it must be on screen.
  void Press(std::string_view path) {
    platform::Node& node = At(path);
    if (!node.activeInHierarchy()) {
      ADD_FAILURE() << path << " is not on screen";
      return;
    }
    for (const auto& component : node.components()) {
      if (auto* button = dynamic_cast<platform::Pressable*>(component.get()); button && button->Press()) return;
    }
    ADD_FAILURE() << "nothing to press at " << path;
  }

  platform::FakeAppServices& app() { return Service<platform::AppServices, platform::FakeAppServices>(); }
  platform::RecordingMixer& mixer() { return Service<platform::Mixer, platform::RecordingMixer>(); }
  platform::ScriptedAdServices& ads() { return Service<platform::AdServices, platform::ScriptedAdServices>(); }
  platform::RecordingShareService& share() { return Service<platform::ShareService, platform::RecordingShareService>(); }
  platform::PreferenceStore& preferences() { return engine_.Service<platform::PreferenceStore>(); }
  std::filesystem::path dataDir() const { return home_.path() / "data"; }

  TempDir home_;
  LogCapture log_;
  platform::UserDirs previousDirs_ = platform::CurrentUserDirs();
  platform::Engine engine_;

 private:
  static const std::filesystem::path& Start(const std::filesystem::path& content, const TempDir& home) {
    platform::SetUserDirs({home.path() / "config", home.path() / "data"});
    return content;
  }
  template <class Interface, class Double>
  Double& Service() {
    return static_cast<Double&>(engine_.Service<Interface>());
  }
};

}  // namespace velmora::testing
