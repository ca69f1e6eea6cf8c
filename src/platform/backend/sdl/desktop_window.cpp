#include "platform/backend/sdl/desktop_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <ctime>

#include "platform/backend/sdl/image_file.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("window: cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Rect usable{0, 0, 1280, 720};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const Vec2 size = InitialWindowSize({static_cast<float>(usable.w), static_cast<float>(usable.h)}, DesignScreenSize());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.x), static_cast<int>(size.y), flags));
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
  SDL_SetWindowMinimumSize(window.get(), static_cast<int>(kDesignScreenWidth / 4), static_cast<int>(kDesignScreenHeight / 4));
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(window), std::move(renderer)));
}

DesktopWindow::DesktopWindow(WindowPtr window, RendererPtr renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)), graphics_(std::make_unique<SdlGraphics>(renderer_.get())) {}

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

void DesktopWindow::SaveScreenshot(const std::filesystem::path& dir) {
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
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = ScreenshotPath(dir);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    LogWarning("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
    return;
  }
  LogInfo("screenshot: " + file.string());
}

void DesktopWindow::Run(Engine& engine, AppServices& services, InputQueue& input, const std::filesystem::path& screenshotDir) {
  SdlInputMapper mapper(input);
  SDL_RendererInfo info{};
  const bool vsync = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  constexpr double kFrameSeconds = 1.0 / 60.0;
  Uint64 last = SDL_GetPerformanceCounter();
  bool screenshotWanted = false;
  while (!services.quitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // Mouse events come in window points, which differ from output pixels on high-DPI screens.
      int w = 0;
      int h = 0;
      SDL_GetWindowSize(window_.get(), &w, &h);
      const Vec2 windowPoints{static_cast<float>(w), static_cast<float>(h)};
      if (mapper.Handle(event, FitDesignScreen(windowPoints, DesignScreenSize()), windowPoints)) continue;
      switch (event.type) {
        case SDL_QUIT: services.RequestQuit(); break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) services.Notify(AppEvent::FocusGained);
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) services.Notify(AppEvent::FocusLost);
          if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) services.Notify(AppEvent::Paused);
          if (event.window.event == SDL_WINDOWEVENT_RESTORED) services.Notify(AppEvent::Resumed);
          break;
        case SDL_KEYDOWN:
          switch (KeyActionOf(event.key)) {
            case KeyAction::Back: services.NotifyBackKey(); break;
            case KeyAction::ToggleFullscreen: ToggleFullscreen(); break;
            case KeyAction::Screenshot: screenshotWanted = true; break;
            case KeyAction::None: break;
          }
          break;
        default: break;
      }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    // A long stall (a dragged window, a debugger) must not throw timers far ahead.
    engine.Tick(static_cast<float>(std::min(seconds, 0.1)));
    graphics_->DrawFrame(engine, OutputLetterbox());
    if (screenshotWanted) {
      SaveScreenshot(screenshotDir);
      screenshotWanted = false;
    }
    SDL_RenderPresent(renderer_.get());
    if (!vsync) {
      // Without vertical sync, keep to about 60 frames a second instead of spinning.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(SDL_GetPerformanceFrequency());
      if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
  }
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
