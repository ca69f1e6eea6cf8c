#include "platform/backend/sdl/desktop_window.h"

#include <SDL_image.h>

#include <cmath>
#include <ctime>
#include <utility>

#include "platform/backend/sdl/frame_pacer.h"
#include "platform/backend/sdl/image_file.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

namespace {

WindowGeometry PrimaryUsableArea() {
  SDL_Rect usable{0, 0, 1280, 720};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  return {usable.x, usable.y, usable.w, usable.h};
}

// Centred on the primary screen, as large as fits it comfortably.
WindowGeometry DefaultGeometry() {
  const WindowGeometry usable = PrimaryUsableArea();
  const Vec2 size = InitialWindowSize({static_cast<float>(usable.width), static_cast<float>(usable.height)}, DesignScreenSize());
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

}  // namespace

WindowGeometry MinimumWindowSize() {
  return {0, 0, static_cast<int>(kDesignScreenWidth / 4), static_cast<int>(kDesignScreenHeight / 4)};
}

std::vector<WindowGeometry> UsableDisplayAreas() {
  std::vector<WindowGeometry> areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(i, &area) != 0 && SDL_GetDisplayBounds(i, &area) != 0) continue;
    areas.push_back({area.x, area.y, area.w, area.h});
  }
  return areas;
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, bool fullscreen,
                                                   std::optional<WindowGeometry> geometry) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("window: cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  const WindowGeometry place = geometry ? *geometry : DefaultGeometry();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowPtr window(SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, flags));
  if (!window) {
    LogError(std::string("window: cannot open: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    LogError(std::string("window: cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  const WindowGeometry minimum = MinimumWindowSize();
  SDL_SetWindowMinimumSize(window.get(), minimum.width, minimum.height);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(window), std::move(renderer), place));
}

DesktopWindow::DesktopWindow(WindowPtr window, RendererPtr renderer, WindowGeometry windowed)
    : window_(std::move(window)), renderer_(std::move(renderer)), graphics_(std::make_unique<SdlGraphics>(renderer_.get())),
      windowed_(windowed) {
  graphics_->KeepFrameInTexture();
  RememberWindowedGeometry();
}

DesktopWindow::~DesktopWindow() {
  graphics_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox DesktopWindow::OutputLetterbox() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return FitDesignScreen({static_cast<float>(w), static_cast<float>(h)}, DesignScreenSize());
}

void DesktopWindow::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Only a plain window's rectangle is the player's own choice; fullscreen, maximized and minimized
// ones come back to it.
void DesktopWindow::RememberWindowedGeometry() {
  constexpr Uint32 kNotPlain = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  if ((SDL_GetWindowFlags(window_.get()) & kNotPlain) != 0) return;
  SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
}

WindowPlacement DesktopWindow::placement() const {
  return {windowed_, (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0};
}

void DesktopWindow::SaveScreenshot(const std::filesystem::path& file) {
  // The picture is the design screen at its own size, whatever the window's.
  SurfacePtr picture = MakeRgbaSurface(static_cast<int>(kDesignScreenWidth), static_cast<int>(kDesignScreenHeight));
  if (!picture) return;
  const Letterbox box = OutputLetterbox();
  SurfacePtr window = MakeRgbaSurface(static_cast<int>(box.viewport.w), static_cast<int>(box.viewport.h));
  const SDL_Rect area{static_cast<int>(box.viewport.x), static_cast<int>(box.viewport.y), window->w, window->h};
  SDL_RenderSetViewport(renderer_.get(), nullptr);
  SDL_RenderSetScale(renderer_.get(), 1.0f, 1.0f);
  if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, window->pixels, window->pitch) != 0) {
    LogWarning(std::string("screenshot: cannot read the window: ") + SDL_GetError());
    return;
  }
  SDL_SetSurfaceBlendMode(window.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(window.get(), nullptr, picture.get(), nullptr);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    LogWarning("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
    return;
  }
  LogInfo("screenshot: " + file.string());
}

namespace {

// After this many frames that drew nothing (a tenth of a second), the screen counts as still.
constexpr int kFramesBeforeStill = 6;

double Seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Once a second, with --frame-stats: how many frames ran and how many were drawn.
class FrameStatsLog {
 public:
  FrameStatsLog(bool enabled, double now) : enabled_(enabled), since_(now) {}

  void Count(const FrameCounts& counts, double now) {
    if (!enabled_) return;
    if (counts.presented == 1 && !firstLogged_) {
      LogInfo("frames: the first frame is on screen");
      firstLogged_ = true;
    }
    if (now - since_ < 1.0) return;
    LogInfo("frames: " + std::to_string(counts.run - last_.run) + " run, " + std::to_string(counts.presented - last_.presented) +
            " drawn in the last second");
    last_ = counts;
    since_ = now;
  }

 private:
  bool enabled_;
  bool firstLogged_ = false;
  double since_;
  FrameCounts last_;
};

}  // namespace

struct DesktopWindow::LoopState {
  bool redraw = true;  // the window lost its picture: draw the next frame whatever it shows
  bool screenshotWanted = false;
  bool minimized = false;
  bool paused = false;  // what the game was last told: AppEvent::Paused or Resumed
  int framesUndrawn = 0;  // frames since one last changed the picture
};


VideoSystem::VideoSystem() {
  ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!ok_) {
    error_ = SDL_GetError();
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  driver_ = driver != nullptr ? driver : "";
}

VideoSystem::~VideoSystem() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool VideoSystem::showsWindows() const { return ok_ && driver_ != "offscreen" && driver_ != "dummy"; }

int DesktopWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool DesktopWindow::Visible() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

// The game runs while the window has focus and is not minimized, as a phone app in front.
void DesktopWindow::UpdatePause(AppServices& services, LoopState& state) {
  const bool paused = state.minimized || !services.hasFocus();
  if (paused == state.paused) return;
  state.paused = paused;
  services.Notify(paused ? AppEvent::Paused : AppEvent::Resumed);
}

void DesktopWindow::Handle(const SDL_Event& event, AppServices& services, SdlInputMapper& mapper, FramePacer& pacer,
                           LoopState& state) {
  if (event.type == SDL_KEYDOWN) {
    switch (KeyActionOf(event.key)) {
      case KeyAction::ToggleFullscreen: ToggleFullscreen(); return;
      case KeyAction::Screenshot: state.screenshotWanted = true; return;
      case KeyAction::None: break;
    }
  }
  // Mouse events come in window points, which differ from output pixels on high-DPI screens.
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  const Vec2 windowPoints{static_cast<float>(w), static_cast<float>(h)};
  if (mapper.Handle(event, FitDesignScreen(windowPoints, DesignScreenSize()), windowPoints)) return;
  switch (event.type) {
    case SDL_QUIT: services.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          services.Notify(AppEvent::FocusGained);
          UpdatePause(services, state);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          services.Notify(AppEvent::FocusLost);
          UpdatePause(services, state);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          state.minimized = true;
          UpdatePause(services, state);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          state.minimized = false;
          UpdatePause(services, state);
          RememberWindowedGeometry();
          break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: RememberWindowedGeometry(); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: state.redraw = true; break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: pacer.SetRefreshRate(RefreshRate()); break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: state.redraw = true; break;
    default: break;
  }
}

// True when the game's next frame is due; false when, paused, the window only needs its picture
// drawn again. A quit asked for while waiting still ends the frame it came in, as one asked for
// by the game.
bool DesktopWindow::WaitForNextFrame(AppServices& services, SdlInputMapper& mapper, FramePacer& pacer, LoopState& state) {
  while (!services.quitRequested()) {
    SDL_Event event;
    if (state.paused) {
      if (state.redraw && Visible()) return false;
      // Nothing runs: sleep until something happens (the timeout only guards against a lost wake-up).
      if (SDL_WaitEventTimeout(&event, 500) == 0) continue;
      Handle(event, services, mapper, pacer, state);
      // Back from a pause: the time away is no game time.
      if (!state.paused) pacer.Restart(Seconds());
      continue;
    }
    const double wait = pacer.SecondsToWait(Seconds());
    if (wait <= 0.0) {
      // Due: take what is already queued, then run the frame.
      if (SDL_PollEvent(&event) == 0) return true;
    } else if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) == 0) {
      continue;
    }
    Handle(event, services, mapper, pacer, state);
    // Whatever happened may change the screen: answer it at the full rate.
    state.framesUndrawn = 0;
    pacer.SetStill(false);
  }
  return true;
}

void DesktopWindow::Present(Engine& engine, const WindowRunOptions& options, LoopState& state, FrameCounts& counts) {
  if (!Visible()) {
    // Nobody sees a frame now; the first one shown again is drawn whatever it shows.
    state.redraw = true;
    return;
  }
  if (state.screenshotWanted || !captureFile_.empty() || state.redraw) graphics_->ForgetDrawnFrame();
  if (graphics_->PrepareFrame(engine, OutputLetterbox())) {
    graphics_->DrawPreparedFrame();
    if (state.screenshotWanted) SaveScreenshot(ScreenshotPath(options.screenshotDir));
    if (!captureFile_.empty()) SaveScreenshot(std::exchange(captureFile_, {}));
    SDL_RenderPresent(renderer_.get());
    ++counts.presented;
    state.framesUndrawn = 0;
  } else {
    ++state.framesUndrawn;
  }
  state.redraw = false;
  state.screenshotWanted = false;
}

FrameCounts DesktopWindow::Run(Engine& engine, AppServices& services, InputQueue& input, const WindowRunOptions& options) {
  SdlInputMapper mapper(input, engine.Service<KeyQueue>());
  FramePacer pacer(Seconds(), RefreshRate());
  FrameStatsLog stats(options.frameStats, Seconds());
  LoopState state;
  FrameCounts counts;
  while (!services.quitRequested()) {
    if (WaitForNextFrame(services, mapper, pacer, state)) {
      engine.Tick(pacer.BeginFrame(Seconds()));
      ++counts.run;
    }
    Present(engine, options, state, counts);
    pacer.SetStill(state.framesUndrawn >= kFramesBeforeStill);
    stats.Count(counts, Seconds());
  }
  // Closing the window ends the game as a phone ends an app it sent away: focus goes, the app
  // pauses (the game saves there), and then it shuts down.
  if (services.hasFocus()) services.Notify(AppEvent::FocusLost);
  if (!state.paused) services.Notify(AppEvent::Paused);
  return counts;
}

std::filesystem::path ScreenshotPath(const std::filesystem::path& dir) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file = dir / (std::string("velmora-") + stamp + ".png");
  for (int n = 2; std::filesystem::exists(file); ++n) file = dir / (std::string("velmora-") + stamp + "-" + std::to_string(n) + ".png");
  return file;
}

}  // namespace velmora::platform
