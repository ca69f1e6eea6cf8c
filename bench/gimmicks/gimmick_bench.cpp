#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/game.h"
#include "gimmicks/dial_screen.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_event.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/storage/file_preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using platform::PointerEvent;

// The digit dials of gimmick 004 on a canvas, as the puzzle popup shows them, over the built
// content; the first dial is pressed again and again, which never reaches the answer.
class DialScreenBench {
 public:
  explicit DialScreenBench(std::unique_ptr<platform::PreferenceStore> preferences) : engine_(VELMORA_CONTENT_DIR) {
    platform::SetLogSink([](platform::LogLevel, std::string_view) {});
    platform::RuntimeServices services = platform::RuntimeServices::ForTests();
    if (preferences) services.preferences = std::move(preferences);
    platform::InstallRuntime(engine_, std::move(services));
    platform::InstallRenderModule(engine_);
    InstallGame(engine_);
    platform::Node* camera = engine_.CreateNode("Main Camera");
    camera->localPosition = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<platform::Camera>();
    platform::Node* canvas = engine_.CreateNode("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::Node* popup = canvas->CreateChild("Gimmicks");
    auto* place = popup->AddComponent<platform::RectTransform>();
    place->sizeDelta = {680.0f, 680.0f};
    screen_ = engine_.Instantiate("Templates/gimmick004", popup);
    engine_.Tick(1.0f / 60.0f);
    const platform::Node* dial = screen_ ? screen_->Find("Parts/Dial1") : nullptr;
    if (dial) press_ = dial->GetComponent<platform::RectTransform>()->screenRect().Center();
  }

  bool ready() const { return screen_ != nullptr && press_.x > 0.0f; }
  const std::vector<int>& input() const { return screen_->Find("Parts")->GetComponent<DialScreen>()->inputList; }

  // Down and up through the interface's pointer dispatch: the click reaches the dial, which
  // steps, shows its digit, checks the answer and stores the input.
  void Press() {
    auto& pointers = engine_.Service<platform::UiPointerDispatcher>();
    pointers.Process({PointerEvent::Kind::Down, press_, 0});
    pointers.Process({PointerEvent::Kind::Up, press_, 0});
  }

  // The same press as the window delivers it: queued, then one whole frame.
  void PressInAFrame() {
    auto& queue = engine_.Service<platform::InputQueue>();
    queue.Push({PointerEvent::Kind::Down, press_, 0});
    queue.Push({PointerEvent::Kind::Up, press_, 0});
    engine_.Tick(1.0f / 60.0f);
  }

 private:
  platform::Engine engine_;
  platform::Node* screen_ = nullptr;
  platform::Vec2 press_;
};

void Run(benchmark::State& state, DialScreenBench& bench, void (DialScreenBench::*press)()) {
  if (!bench.ready()) {
    state.SkipWithError("Templates/gimmick004 did not build from the built content root");
    return;
  }
  const int before = bench.input()[0];
  for (auto _ : state) (bench.*press)();
  if (bench.input()[0] != static_cast<int>((before + state.iterations()) % 10)) {
    state.SkipWithError("the presses did not all step the dial");
  }
}

// The target: at most 50 microseconds a press.
void BM_PartPressToAnswerCheck(benchmark::State& state) {
  DialScreenBench bench(nullptr);
  Run(state, bench, &DialScreenBench::Press);
}
BENCHMARK(BM_PartPressToAnswerCheck);

void BM_PartPressInAWholeFrame(benchmark::State& state) {
  DialScreenBench bench(nullptr);
  Run(state, bench, &DialScreenBench::PressInAFrame);
}
BENCHMARK(BM_PartPressInAWholeFrame);

// The desktop's preferences file is written out (and synced) after every check, as the input
// in progress must survive a crash: what that adds to a press.
void BM_PartPressWithThePreferencesFile(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "velmora-bench-gimmicks";
  fs::create_directories(folder);
  {
    DialScreenBench bench(std::make_unique<platform::FilePreferenceStore>(folder / "preferences.json"));
    Run(state, bench, &DialScreenBench::Press);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_PartPressWithThePreferencesFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
