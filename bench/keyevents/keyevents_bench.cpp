// The key event that changes the most nodes: a heart placed on the machine's cradle ("ke035").
// It takes the heart from the inventory bar, changes the flags, destroys the machine's close-up
// and builds it again from its template and the flags (eight event nodes and their pictures),
// and opens its message. Timed from the tap's gesture to the event's return; the save the tap
// ends with is switched off (the save has benchmarks of its own) and the state is put back
// outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/tables/key_items.h"
#include "game/game.h"
#include "keyevents/fixture_content.h"
#include "platform/core/design_screen.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/user_dirs.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr float kStep = 1.0f / 60.0f;

fs::path FreshFolder(const char* name) {
  std::random_device random;
  const fs::path folder = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(random()));
  fs::create_directories(folder);
  return folder;
}

platform::GestureInfo TapOn(const platform::Node& node) {
  const platform::Vec3 world = node.worldPosition();
  platform::GestureInfo tap;
  tap.screen = platform::WorldToScreen({world.x, world.y}, {0.0f, 0.0f});
  tap.pressScreen = tap.screen;
  return tap;
}

platform::Node* MachineCloseUp(GameManager& manager) {
  platform::Node* spares = ChildAt(Live(manager.popupDialog2), "Container/Spares");
  for (int i = spares ? spares->childCount() - 1 : -1; i >= 0; --i) {
    if (!spares->child(i)->isDestroying()) return spares->child(i);
  }
  return nullptr;
}

void BM_PlaceAHeartOnTheMachine(benchmark::State& state) {
  const fs::path content = FreshFolder("velmora-bench-content");
  const fs::path user = FreshFolder("velmora-bench-user");
  testing::BuildFixtureContent(content);
  platform::SetUserDirs({user / "config", user / "data"});
  {
    platform::Engine engine(content);
    platform::InstallRuntime(engine, platform::RuntimeServices::ForTests());
    platform::InstallRenderModule(engine);
    RegisterGameComponents(engine.registry());
    engine.scenes().LoadSceneNow("Game");
    engine.Tick(kStep);
    GameManager& manager = *GameManager::Instance();
    manager.AutoSave = false;
    manager.SetFlag("keM01", true);
    manager.StartProcess();
    manager.ClosePopupDialogStory("story001");
    manager.StartFadeAnimation(FadeAnimation::FADE_IN_IM);
    Show(manager.topView, false);
    engine.Tick(kStep);
    manager.OnGestureDown(TapOn(*manager.CurrentMainView()->Find("EventArea/Machine")));
    engine.Tick(kStep);
    const KeyItem heart = *KeyItems::GetKeyItemFromId("item043");

    for (auto _ : state) {
      state.PauseTiming();
      // The cradle empty again, one metal heart held and selected, the close-up in front.
      manager.SetFlag("ke035A", false);
      manager.SetFlag("ke035C", true);
      while (!manager.popupItems.empty() && manager.popupItems.back().popupType != PopupType::SPARE) {
        manager.RefreshForPopupContents(true);
      }
      manager.restrictTouchFlag = false;
      manager.spaceFlag = false;
      manager.saveData.itemDatas = {heart};
      manager.saveData.itemDatas.back().keyCount = 1;
      manager.RefreshItemListDisplay(true, false, nullptr);
      manager.TouchItemInList(0);
      engine.Tick(kStep);
      const platform::GestureInfo tap = TapOn(*MachineCloseUp(manager)->Find("EventArea/Pedestal"));
      state.ResumeTiming();

      manager.OnGestureDown(tap);
    }
    if (!manager.GetFlag("ke035A")) state.SkipWithError("the heart was not placed");
  }
  platform::SetUserDirs({});
  fs::remove_all(content);
  fs::remove_all(user);
}
BENCHMARK(BM_PlaceAHeartOnTheMachine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
