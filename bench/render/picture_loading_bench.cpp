// Frames of the moments that show pictures for the first time, software-rendered as the desktop
// build draws: the start (the scene and the first room), a main-view move (the destination room
// built hidden at the departure, 30 frames of fade out, the room shown, 30 frames of fade in)
// and the opening of a close-up popup (its template built and shown, then 20 frames). Each
// iteration starts a fresh engine on the synthetic content of picture_content.h; its time is the
// worst frame. The counters give the median frame, the memory held by decoded pictures, and
// what a second move leaves of the first room's pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "picture_content.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/render/sprite_atlas.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

using bench::Numbered;
using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMainMoveFrames = 30;  // 0.5 s of fade out, then as much of fade in
constexpr int kPopupFrames = 20;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FrameTimes {
  std::vector<double> ms;

  double worst() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
  double median() const {
    if (ms.empty()) return 0.0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
  }
};

// The game scene as far as pictures go, driven as the controller drives it.
class PictureWorld {
 public:
  PictureWorld() : graphics_(target_.renderer()), engine_(bench::PictureContentRoot()) {
    SetLogSink([](LogLevel, std::string_view) {});
    InstallRuntime(engine_, RuntimeServices::ForTests());
    graphics_.Install(engine_);
  }

  // The scene loads, the game holds its atlases (as the game manager's atlas fields do) and the
  // first room shows.
  FrameTimes Start() {
    FrameTimes times;
    const Clock::time_point start = Clock::now();
    engine_.scenes().LoadSceneNow("Bench");
    for (const char* atlas : {"Sprite/backgrounds", "Sprite/objects", "Sprite/parts"}) {
      held_.push_back(engine_.resources().Load<SpriteAtlas>(atlas));
    }
    room_ = engine_.Instantiate("Templates/" + Numbered("room", 1), engine_.Find("BaseRoom"));
    times.ms.push_back(Frame(start));
    return times;
  }

  FrameTimes MoveTo(int roomNumber) {
    FrameTimes times;
    Clock::time_point start = Clock::now();
    engine_.resources().ReleaseUnused();
    Node* destination = engine_.Instantiate("Templates/" + Numbered("room", roomNumber), engine_.Find("BaseRoom"));
    destination->SetActive(false);
    for (int frame = 1; frame <= kMainMoveFrames; ++frame) {
      SetFade(static_cast<float>(frame) / kMainMoveFrames);
      times.ms.push_back(Frame(start));
      start = Clock::now();
    }
    room_->SetActive(false);
    destination->SetActive(true);
    Destroy(*room_);
    room_ = destination;
    for (int frame = kMainMoveFrames - 1; frame >= 0; --frame) {
      SetFade(static_cast<float>(frame) / kMainMoveFrames);
      times.ms.push_back(Frame(start));
      start = Clock::now();
    }
    return times;
  }

  FrameTimes OpenPopup(int spareNumber) {
    FrameTimes times;
    Clock::time_point start = Clock::now();
    Node* dialog = engine_.Find("Canvas/PopupDialog");
    engine_.Instantiate("Templates/" + Numbered("spare", spareNumber), dialog->Find("Container/Spares"));
    dialog->SetActive(true);
    for (int frame = 0; frame < kPopupFrames; ++frame) {
      times.ms.push_back(Frame(start));
      start = Clock::now();
    }
    return times;
  }

  // Bytes of the decoded pictures of the atlases the game holds (each decoded whole).
  double DecodedMegabytes() const {
    std::set<const Texture*> textures;
    double bytes = 0.0;
    for (const auto& atlas : held_) {
      for (const auto& sprite : atlas->sprites()) {
        if (textures.insert(sprite->texture.get()).second) bytes += 4.0 * sprite->texture->width() * sprite->texture->height();
      }
    }
    return bytes / (1024.0 * 1024.0);
  }

 private:
  double Frame(Clock::time_point start) {
    engine_.Tick(kFrameSeconds);
    graphics_.DrawFrame(engine_, OffscreenTarget::Viewport());
    return MillisecondsSince(start);
  }

  void SetFade(float alpha) { engine_.Find("Canvas/Fade")->GetComponent<UiImage>()->color.a = alpha; }

  OffscreenTarget target_;
  SdlGraphics graphics_;
  Engine engine_;
  std::vector<std::shared_ptr<SpriteAtlas>> held_;
  Node* room_ = nullptr;
};

// Over the iterations: the worst frame of all, the median of the frames' medians and the memory
// the last one ended with.
class Figures {
 public:
  explicit Figures(benchmark::State& state) : state_(state) {}
  ~Figures() {
    std::sort(medians_.begin(), medians_.end());
    state_.counters["worst_ms"] = worst_;
    state_.counters["median_ms"] = medians_.empty() ? 0.0 : medians_[medians_.size() / 2];
    state_.counters["decoded_MB"] = decodedMegabytes_;
  }

  void Add(const FrameTimes& times, const PictureWorld& world) {
    state_.SetIterationTime(times.worst() / 1000.0);
    worst_ = std::max(worst_, times.worst());
    medians_.push_back(times.median());
    decodedMegabytes_ = world.DecodedMegabytes();
  }

 private:
  benchmark::State& state_;
  double worst_ = 0.0;
  std::vector<double> medians_;
  double decodedMegabytes_ = 0.0;
};

void BM_StartFrame(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state);
  for (auto _ : state) {
    PictureWorld world;
    figures.Add(world.Start(), world);
  }
}
BENCHMARK(BM_StartFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainMoveFirstVisit(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state);
  for (auto _ : state) {
    PictureWorld world;
    world.Start();
    figures.Add(world.MoveTo(2), world);
  }
}
BENCHMARK(BM_MainMoveFirstVisit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SecondMoveReleasesTheFirstRoom(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state);
  for (auto _ : state) {
    PictureWorld world;
    world.Start();
    world.MoveTo(2);
    figures.Add(world.MoveTo(3), world);
  }
}
BENCHMARK(BM_SecondMoveReleasesTheFirstRoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenCloseUpPopupFirstTime(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state);
  for (auto _ : state) {
    PictureWorld world;
    world.Start();
    figures.Add(world.OpenPopup(1), world);
  }
}
BENCHMARK(BM_OpenCloseUpPopupFirstTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velmora::platform

BENCHMARK_MAIN();
