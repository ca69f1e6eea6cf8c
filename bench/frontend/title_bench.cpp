// The title screen from nothing to its first frame, as the program starts it: a fresh engine over
// the built content, the title scene loaded, one frame run and drawn by the software renderer.
// The target is 150 ms to the first frame on screen, of which this is the game's share (the
// window and the display come on top).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/user_dirs.h"

namespace velmora {
namespace {

using platform::Engine;

// The player's folders in a folder of the benchmark's own, so that no real save is read.
class QuietFolders {
 public:
  QuietFolders() : dir_(std::filesystem::temp_directory_path() / ("velmora-title-bench-" + std::to_string(::getpid()))) {
    platform::SetUserDirs({dir_ / "config", dir_ / "data"});
    platform::SetLogSink([](platform::LogLevel, std::string_view) {});
  }
  ~QuietFolders() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

void BM_TitleToFirstFrame(benchmark::State& state) {
  QuietFolders folders;
  platform::OffscreenTarget target;
  for (auto _ : state) {
    platform::SdlGraphics graphics(target.renderer());
    Engine engine(VELMORA_CONTENT_DIR);
    platform::InstallRuntime(engine, platform::RuntimeServices::ForTests());
    graphics.Install(engine);
    InstallGame(engine);
    if (!engine.scenes().LoadSceneNow("Title")) state.SkipWithError("no title scene");
    engine.Tick(1.0f / 60.0f);
    graphics.DrawFrame(engine, platform::OffscreenTarget::Viewport());
    benchmark::DoNotOptimize(target.surface()->pixels);
  }
}
BENCHMARK(BM_TitleToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
