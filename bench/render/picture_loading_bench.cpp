// Frames of the moments that show pictures for the first time, software-rendered as the desktop
// build draws (a frame is drawn when it looks different): the start (the scene and the first
// room), a main-view move (the destination room built hidden at the departure, 30 frames of fade
// out, the room shown, 30 frames of fade in) and the opening of a close-up popup (its template
// built and shown, then 20 frames). Each iteration starts a fresh engine on the synthetic content
// of picture_content.h; its time is the worst frame. The argument says whether the move and the
// popup ask for their pictures ahead, as the controller does. The counters (Figures) give the
// median frame and the memory held by decoded pictures besides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "picture_content.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/render/picture_prefetch.h"
#include "platform/render/picture_store.h"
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
  explicit PictureWorld(bool prefetch)
      : prefetch_(prefetch), graphics_(target_.renderer()), engine_(bench::PictureContentRoot()) {
    SetLogSink([](LogLevel, std::string_view) {});
    InstallRuntime(engine_, RuntimeServices::ForTests());
    graphics_.Install(engine_);
  }

  // The scene loads, the game holds its atlases (as the game manager's atlas fields do) and the
  // first room shows.
  FrameTimes Start() {
    FrameTimes times;
    times.ms.push_back(Frame([&] {
      engine_.scenes().LoadSceneNow("Bench");
      for (const char* atlas : {"Sprite/backgrounds", "Sprite/objects", "Sprite/parts"}) {
        held_.push_back(engine_.resources().Load<SpriteAtlas>(atlas));
      }
      room_ = engine_.Instantiate("Templates/" + Numbered("room", 1), engine_.Find("BaseRoom"));
    }));
    return times;
  }

  FrameTimes MoveTo(int roomNumber) {
    FrameTimes times;
    Node* destination = nullptr;
    const auto depart = [&] {
      const double before = DecodedMegabytes();
      engine_.resources().ReleaseUnused();
      releasedMegabytes_ = before - DecodedMegabytes();
      destination = engine_.Instantiate("Templates/" + Numbered("room", roomNumber), engine_.Find("BaseRoom"));
      destination->SetActive(false);
      if (prefetch_) PrefetchPictures(*destination);
    };
    const auto arrive = [&] {
      readyAtArrival_ = PicturesReady(*destination);
      room_->SetActive(false);
      destination->SetActive(true);
      Destroy(*room_);
      room_ = destination;
    };
    for (int frame = 1; frame <= kMainMoveFrames; ++frame) {
      times.ms.push_back(Frame([&] {
        if (frame == 1) depart();
        SetFade(static_cast<float>(frame) / kMainMoveFrames);
      }));
    }
    for (int frame = kMainMoveFrames - 1; frame >= 0; --frame) {
      times.ms.push_back(Frame([&] {
        if (frame == kMainMoveFrames - 1) arrive();
        SetFade(static_cast<float>(frame) / kMainMoveFrames);
      }));
    }
    return times;
  }

  FrameTimes OpenPopup(int spareNumber) {
    FrameTimes times;
    Node* dialog = engine_.Find("Canvas/PopupDialog");
    times.ms.push_back(Frame([&] {
      engine_.Instantiate("Templates/" + Numbered("spare", spareNumber), dialog->Find("Container/Spares"));
      dialog->SetActive(true);
      if (prefetch_) PrefetchPictures(*dialog);
    }));
    framesToShowPopup_ = PicturesReady(*dialog) ? 1 : 0;
    for (int frame = 2; frame <= kPopupFrames; ++frame) {
      times.ms.push_back(Frame([] {}));
      if (framesToShowPopup_ == 0 && PicturesReady(*dialog)) framesToShowPopup_ = frame;
    }
    return times;
  }

  double DecodedMegabytes() const { return static_cast<double>(graphics_.pictures().decodedBytes()) / (1024.0 * 1024.0); }
  // What the last move's departure gave back, whether its room's pictures were all in at the
  // arrival, and in which frame the last popup's pictures were (1: the frame it opened in).
  double releasedMegabytes() const { return releasedMegabytes_; }
  bool readyAtArrival() const { return readyAtArrival_; }
  int framesToShowPopup() const { return framesToShowPopup_; }

 private:
  // One frame of the window at 60 a second: it begins on its time (at once when the last one
  // ran late), does what the game does in it, ticks and is drawn when it looks different from
  // the last. Its time leaves out the wait before it.
  template <class Work>
  double Frame(Work work) {
    std::this_thread::sleep_until(nextFrame_);
    const Clock::time_point start = Clock::now();
    nextFrame_ = start + std::chrono::microseconds(16667);
    work();
    engine_.Tick(kFrameSeconds);
    if (graphics_.PrepareFrame(engine_, OffscreenTarget::Viewport())) graphics_.DrawPreparedFrame();
    return MillisecondsSince(start);
  }

  void SetFade(float alpha) { engine_.Find("Canvas/Fade")->GetComponent<UiImage>()->color.a = alpha; }

  bool prefetch_;
  OffscreenTarget target_;
  SdlGraphics graphics_;
  Engine engine_;
  std::vector<std::shared_ptr<SpriteAtlas>> held_;
  Node* room_ = nullptr;
  double releasedMegabytes_ = 0.0;
  bool readyAtArrival_ = false;
  int framesToShowPopup_ = 0;
  Clock::time_point nextFrame_ = Clock::now();
};

// Over the iterations: the worst frame of all, the median of the frames' medians, the memory
// of decoded pictures and what the last departure gave back at the end of the last one, and, as
// the benchmark asks, whether every arrival found its pictures in and the latest frame a popup's
// pictures came in.
class Figures {
 public:
  enum class Watch { Frames, Moves, Popups };

  Figures(benchmark::State& state, Watch watch) : state_(state), watch_(watch) {}
  ~Figures() {
    std::sort(medians_.begin(), medians_.end());
    state_.counters["worst_ms"] = worst_;
    state_.counters["median_ms"] = medians_.empty() ? 0.0 : medians_[medians_.size() / 2];
    state_.counters["decoded_MB"] = decodedMegabytes_;
    if (watch_ == Watch::Moves) {
      state_.counters["released_MB"] = releasedMegabytes_;
      state_.counters["all_ready_at_arrival"] = allReadyAtArrival_;
    }
    if (watch_ == Watch::Popups) state_.counters["popup_shown_in_frame"] = framesToShowPopup_;
  }

  void Add(const FrameTimes& times, const PictureWorld& world) {
    state_.SetIterationTime(times.worst() / 1000.0);
    worst_ = std::max(worst_, times.worst());
    medians_.push_back(times.median());
    decodedMegabytes_ = world.DecodedMegabytes();
    releasedMegabytes_ = world.releasedMegabytes();
    allReadyAtArrival_ = allReadyAtArrival_ && world.readyAtArrival();
    framesToShowPopup_ = std::max(framesToShowPopup_, world.framesToShowPopup());
  }

 private:
  benchmark::State& state_;
  Watch watch_;
  double worst_ = 0.0;
  std::vector<double> medians_;
  double decodedMegabytes_ = 0.0;
  double releasedMegabytes_ = 0.0;
  bool allReadyAtArrival_ = true;
  int framesToShowPopup_ = 0;
};

void BM_StartFrame(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state, Figures::Watch::Frames);
  for (auto _ : state) {
    PictureWorld world(false);
    figures.Add(world.Start(), world);
  }
}
BENCHMARK(BM_StartFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainMoveFirstVisit(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state, Figures::Watch::Moves);
  for (auto _ : state) {
    PictureWorld world(state.range(0) != 0);
    world.Start();
    figures.Add(world.MoveTo(2), world);
  }
}
BENCHMARK(BM_MainMoveFirstVisit)->ArgName("prefetch")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SecondMoveReleasesTheFirstRoom(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state, Figures::Watch::Moves);
  for (auto _ : state) {
    PictureWorld world(state.range(0) != 0);
    world.Start();
    world.MoveTo(2);
    figures.Add(world.MoveTo(3), world);
  }
}
BENCHMARK(BM_SecondMoveReleasesTheFirstRoom)->ArgName("prefetch")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenCloseUpPopupFirstTime(benchmark::State& state) {
  bench::PictureContentRoot();
  Figures figures(state, Figures::Watch::Popups);
  for (auto _ : state) {
    PictureWorld world(state.range(0) != 0);
    world.Start();
    figures.Add(world.OpenPopup(1), world);
  }
}
BENCHMARK(BM_OpenCloseUpPopupFirstTime)->ArgName("prefetch")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velmora::platform

BENCHMARK_MAIN();
