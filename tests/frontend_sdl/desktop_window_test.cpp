// The window's frame loop with SDL's dummy video driver: keys, focus, quitting, the F12
// screenshot, and drawing only the frames that changed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/backend/sdl/desktop_window.h"
#include "platform/engine/engine.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/runtime/runtime.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

// Modifiers and repeat stay zero, so this is a plain first press.
SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

// The window ID stays zero, so the event names no particular window.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Queues its events before the loop starts, with the quit request last, so a single Run takes them
// in order and returns. The checks then read what the loop left behind: the recorded app events,
// the log and the picture file.
TEST(DesktopWindow, KeysFocusAndScreenshotThroughTheFrameLoop) {
  // SDL picks its driver when video starts, so this must precede Open.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  TempDir dir;
  auto window = DesktopWindow::Open("Velmora", false);
  ASSERT_TRUE(window);
  {
    // The engine draws with the window's graphics, so this scope ends its life before the window
    // is closed.
    Engine engine(VELMORA_TEST_FIXTURES "/gallery");
    InstallRuntime(engine, RuntimeServices::ForTests());
    window->graphics().Install(engine);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Gallery"));
    auto& app = engine.Service<AppServices>();
    std::vector<AppEvent> events;
    app.AddListener([&](AppEvent e) { events.push_back(e); });

    for (SDL_Event e : {Key(SDLK_ESCAPE), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                        Key(SDLK_F12)}) {
      SDL_PushEvent(&e);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    LogCapture log;
    window->Run(engine, app, engine.Service<InputQueue>(), {dir.path() / "shots"});

    EXPECT_TRUE(app.backKeyDown()) << "Escape is the back key";
    // Without focus the game pauses, as a phone app sent to the background, and resumes with it;
    // the close button ends the game as a phone sends an app away: focus lost, paused.
    EXPECT_EQ(events, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Paused, AppEvent::FocusGained,
                                             AppEvent::Resumed, AppEvent::FocusLost, AppEvent::Paused}));
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "shots")) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(log.Contains(shots[0].string())) << "a log line names the file";
    SurfacePtr picture(IMG_Load(shots[0].c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 750);
    EXPECT_EQ(picture->h, 1334);
    // The window's picture, scaled back to the design size: the gallery's green swatch.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The pitch is in bytes, so a quarter of it is the pixels in a row: with 3000 bytes this is 37
    // * 750 + 715. The mask below drops alpha.
    const Uint32 pixel = static_cast<const Uint32*>(rgba->pixels)[37 * rgba->pitch / 4 + 715];
    EXPECT_EQ(pixel & 0xFFFFFF, 0x00FF00u) << std::hex << pixel;
  }
  window.reset();
  unsetenv("SDL_VIDEODRIVER");
}

// A window on a still scene (a camera and a label) whose frames a script drives: `step(frame)`
// runs at the end of every frame's systems, frames counted from 1.
class StillWindow : public ::testing::Test, public FrameSystem {
 protected:
  // The window opens before the engine that its graphics are installed into. If it cannot open,
  // the fatal assertion ends SetUp and the test body is not run.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir.Write("Scenes/Still.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "clearScreen": true}]},
      {"name": "Label", "components": [{"type": "TextLabel", "text": "still", "fontSize": 30, "worldWidth": 300}]}]})");
    window = DesktopWindow::Open("Velmora", false);
    ASSERT_TRUE(window);
    engine = std::make_unique<Engine>(dir.path());
    InstallRuntime(*engine, RuntimeServices::ForTests());
    window->graphics().Install(*engine);
    ASSERT_TRUE(engine->scenes().LoadSceneNow("Still"));
    label = engine->Find("Label")->GetComponent<TextLabel>();
  }
  // Reverse of SetUp: the engine goes before the window whose graphics it uses, and the driver
  // variable is cleared only after that, for the tests that follow.
  void TearDown() override {
    engine.reset();
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  // Runs the frame loop until the script quits. The fixture itself is the engine system that calls
  // the script, and it is removed afterwards because the script may refer to locals of the test
  // that are gone by TearDown.
  FrameCounts Run(std::function<void(int)> script) {
    step_ = std::move(script);
    engine->AddSystem(FramePhase::Late, *this);
    auto& app = engine->Service<AppServices>();
    const FrameCounts counts = window->Run(*engine, app, engine->Service<InputQueue>(), {dir.path()});
    engine->RemoveSystem(*this);
    return counts;
  }
  void Quit() { engine->Service<AppServices>().RequestQuit(); }

  TempDir dir;
  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<Engine> engine;
  TextLabel* label = nullptr;

 private:
  // Counts before calling, so the script sees 1 in the first frame.
  void Tick(Engine&) override { step_(++frame_); }

  std::function<void(int)> step_;
  int frame_ = 0;
};

TEST_F(StillWindow, DrawsAFrameOnlyWhenItLooksDifferentAndKeepsTicking) {
  constexpr int kFrames = 40;
  const auto start = std::chrono::steady_clock::now();
  const FrameCounts counts = Run([&](int frame) {
    // The same text written again is no change; a new text is, once.
    if (frame == 10) label->text = "still";
    if (frame == 20) label->text = "moved on";
    if (frame == 30) {
      // Pushed at the end of frame 30, so a later frame takes it. The label is unchanged by then,
      // and the picture is drawn again only because the window was uncovered.
      SDL_Event exposed = WindowEvent(SDL_WINDOWEVENT_EXPOSED);
      SDL_PushEvent(&exposed);
    }
    if (frame == kFrames) Quit();
  });
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(counts.run, static_cast<uint64_t>(kFrames));
  EXPECT_EQ(counts.presented, 3u) << "the first frame, the new text, the uncovered window";
  // Forty frames have 39 gaps between them, so at least 0.65 seconds must pass.
  EXPECT_GE(took.count(), (kFrames - 1) / 60.0) << "never faster than 60 frames a second";
  EXPECT_NEAR(engine->clock().unscaledTime(), took.count(), 0.15) << "the game's time follows the wall clock";
}

TEST_F(StillWindow, WithoutFocusNoFrameRunsAndTheTimeAwayIsNoGameTime) {
  static constexpr double kAway = 0.3;
  std::vector<AppEvent> events;
  engine->Service<AppServices>().AddListener([&](AppEvent e) { events.push_back(e); });
  std::thread comeBack;
  const auto start = std::chrono::steady_clock::now();
  const FrameCounts counts = Run([&](int frame) {
    if (frame == 5) {
      SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      SDL_PushEvent(&lost);
      // No frame runs without focus, so the script cannot bring it back itself; another thread
      // pushes the event, which SDL's queue allows.
      comeBack = std::thread([] {
        std::this_thread::sleep_for(std::chrono::duration<double>(kAway));
        SDL_Event gained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        SDL_PushEvent(&gained);
      });
    }
    if (frame == 30) Quit();
  });
  // Destroying a thread that was not joined would end the process.
  comeBack.join();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(counts.run, 30u);
  // Focus is lost in frame 5, so 25 of the 30 frames come after the 0.3 seconds away: at least
  // about 0.717 seconds in all.
  EXPECT_GE(took.count(), kAway + 25 / 60.0) << "the frames after the pause came after it";
  EXPECT_LT(engine->clock().unscaledTime(), took.count() - kAway + 0.1) << "the game's clock stood still meanwhile";
  EXPECT_EQ(events, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Paused, AppEvent::FocusGained,
                                           AppEvent::Resumed, AppEvent::FocusLost, AppEvent::Paused}));
}

// Moves and sizes the window, then makes it fullscreen, with two frames between the steps for the
// loop to take in the window's events. The remembered windowed geometry must be that of frame 2,
// while fullscreen is kept as a separate flag.
TEST_F(StillWindow, RemembersWhereThePlainWindowWasMovedAndSized) {
  Run([&](int frame) {
    if (frame == 2) {
      SDL_SetWindowPosition(window->sdlWindow(), 123, 45);
      SDL_SetWindowSize(window->sdlWindow(), 300, 533);
    }
    if (frame == 4) SDL_SetWindowFullscreen(window->sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (frame == 6) Quit();
  });
  EXPECT_EQ(window->placement().windowed, (WindowGeometry{123, 45, 300, 533})) << "the fullscreen size is not kept";
  EXPECT_TRUE(window->placement().fullscreen);
}

// Unlike lost focus, hiding does not stop the frames: all 30 run, and the script goes on changing
// the label. Only drawing is held back, until the window is shown in frame 20.
TEST_F(StillWindow, AHiddenWindowDrawsNothingAndIsDrawnWhenShownAgain) {
  const FrameCounts counts = Run([&](int frame) {
    if (frame == 5) SDL_HideWindow(window->sdlWindow());
    if (frame == 10) label->text = "typed";
    if (frame == 12) label->text = "typed on";
    if (frame == 20) SDL_ShowWindow(window->sdlWindow());
    if (frame == 30) Quit();
  });
  EXPECT_EQ(counts.run, 30u);
  // The first frame, the first one shown again and the one the window's SHOWN event asks for;
  // none for the two changes while hidden.
  EXPECT_EQ(counts.presented, 3u);
}

}  // namespace
}  // namespace velmora::platform
