// What a still screen of the real game costs the engine each frame, as the desktop window spends
// it: one frame of game logic (Engine::Tick) and the draw list built and compared with the one on
// screen (SdlGraphics::PrepareFrame), on the title and on the game view of a new game. Nothing is
// drawn unless the frame changed; the counters say how often it did and how many allocations a
// frame made, and what a frame costs that is not drawn (the target: 50 us and no allocation).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/game.h"
#include "platform/backend/headless/driver_script.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/user_dirs.h"
#include "support/allocation_count.h"

namespace velmora {
namespace {

using platform::Engine;
using velmora::testing::AllocationCount;

constexpr float kFrame = 1.0f / 60.0f;

// A new game's first view: the start menu's Start, the opening story and the first narration
// stepped through with Enter (tests/desktop_play/scripts/new_game_by_keyboard.txt does the same).
constexpr const char* kToTheGameView = R"(scene Game
seconds 1.2
key Enter
seconds 1.8
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
key Enter
expect inactive Canvas/StoryDialog
key Enter
key Enter
key Enter
key Enter
expect inactive Canvas/MessageArea
seconds 3
)";

constexpr const char* kToTheTitle = "scene Title\nseconds 3\n";

// The game over the built content in a window-less renderer, with the player's folders in a
// folder of its own and the log silenced.
class Screen {
 public:
  explicit Screen(const char* script)
      : dir_(std::filesystem::temp_directory_path() / ("velmora-idle-bench-" + std::to_string(::getpid()))),
        graphics_(target_.renderer()),
        engine_(VELMORA_CONTENT_DIR) {
    platform::SetUserDirs({dir_ / "config", dir_ / "data"});
    platform::SetLogSink([](platform::LogLevel, std::string_view) {});
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    graphics_.Install(engine_);
    graphics_.KeepFrameInTexture();  // as a window draws
    InstallGame(engine_);
    std::istringstream in(script);
    std::ostringstream out;
    ok_ = platform::RunDriverScript(engine_, in, out) == 0;
    problem_ = out.str();
    graphics_.PrepareFrame(engine_, viewport_);
    graphics_.DrawPreparedFrame();
  }
  ~Screen() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  bool ok() const { return ok_; }
  const std::string& problem() const { return problem_; }

  // One frame as the window runs it; true when it had to be drawn.
  bool Frame() {
    engine_.Tick(kFrame);
    if (!graphics_.PrepareFrame(engine_, viewport_)) return false;
    graphics_.DrawPreparedFrame();
    return true;
  }

 private:
  std::filesystem::path dir_;
  platform::OffscreenTarget target_;
  platform::SdlGraphics graphics_;
  Engine engine_;
  platform::Letterbox viewport_ = platform::OffscreenTarget::Viewport();
  bool ok_ = false;
  std::string problem_;
};

void IdleFrames(benchmark::State& state, const char* script) {
  Screen screen(script);
  if (!screen.ok()) {
    state.SkipWithError(("the screen was not reached: " + screen.problem()).c_str());
    return;
  }
  // Ten seconds of frames, each timed, to tell the frames left undrawn from the others.
  constexpr int kFrames = 600;
  const std::size_t before = AllocationCount();
  int drawn = 0;
  std::chrono::duration<double, std::micro> still{0};
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (screen.Frame()) {
      ++drawn;
    } else {
      still += std::chrono::steady_clock::now() - start;
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / kFrames;
  state.counters["drawn_per_second"] = drawn / (kFrames * kFrame);
  state.counters["still_frame_us"] = drawn < kFrames ? still.count() / (kFrames - drawn) : 0.0;
  for (auto _ : state) benchmark::DoNotOptimize(screen.Frame());
}

void BM_IdleTitle(benchmark::State& state) { IdleFrames(state, kToTheTitle); }
BENCHMARK(BM_IdleTitle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_IdleGameView(benchmark::State& state) { IdleFrames(state, kToTheGameView); }
BENCHMARK(BM_IdleGameView)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora
