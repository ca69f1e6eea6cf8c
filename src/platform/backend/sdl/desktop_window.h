#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/backend/sdl/sdl_input.h"

namespace velmora::platform {

class AppServices;
class Engine;
class FramePacer;
class InputQueue;

// SDL's video, started for as long as this lives (a window started its own use of it too).
class VideoSystem {
 public:
  VideoSystem();
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

  bool ok() const { return ok_; }
  // Why video did not start.
  const std::string& error() const { return error_; }
  const std::string& driver() const { return driver_; }
  // False for the drivers that only pretend to show a window ("offscreen", "dummy").
  bool showsWindows() const;

 private:
  bool ok_ = false;
  std::string error_;
  std::string driver_;
};

struct WindowRunOptions {
  std::filesystem::path screenshotDir;
  // Logs the frames run and drawn each second, and when the first frame is on screen.
  bool frameStats = false;
};

// What a run of the window did: frames run (the game's ticks) and frames drawn and presented.
struct FrameCounts {
  uint64_t run = 0;
  uint64_t presented = 0;
};

// The game's window: the design screen scaled and letterboxed into a resizable, high-DPI aware
// window, with F11 / Alt+Enter for fullscreen, Escape as the back key and F12 for a screenshot.
class DesktopWindow {
 public:
  // Null (and a log line) when no window can be opened.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, bool fullscreen);
  ~DesktopWindow();

  SdlGraphics& graphics() { return *graphics_; }
  SDL_Window* sdlWindow() const { return window_.get(); }

  // Runs frames until the window closes or the game asks to quit. The game ticks at the pace of
  // FramePacer; a frame is drawn only when it looks different from the one on screen (or the
  // window lost its picture) and the window is not hidden or minimized, and between frames the
  // program sleeps until an event or the next frame. Before returning, the game loses focus and pauses, as a phone app does when sent
  // away, so it saves then. The engine must have been installed into graphics() and have its
  // services.
  FrameCounts Run(Engine& engine, AppServices& services, InputQueue& input, const WindowRunOptions& options);

  // Saves the next frame drawn (drawn even if nothing changed) as a PNG picture of the design
  // screen into `file`, replacing it.
  void CaptureNextFrame(std::filesystem::path file) { captureFile_ = std::move(file); }

 private:
  struct LoopState;

  DesktopWindow(WindowPtr window, RendererPtr renderer);
  void Handle(const SDL_Event& event, AppServices& services, SdlInputMapper& mapper, FramePacer& pacer, LoopState& state);
  void WaitForNextFrame(AppServices& services, SdlInputMapper& mapper, FramePacer& pacer, LoopState& state);
  int RefreshRate() const;
  void ToggleFullscreen();
  void SaveScreenshot(const std::filesystem::path& file);
  Letterbox OutputLetterbox() const;

  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlGraphics> graphics_;
  std::filesystem::path captureFile_;
};

// A file name for a screenshot taken now: "velmora-YYYYMMDD-HHMMSS.png", with "-2", "-3" ...
// when that name is taken in `dir`.
std::filesystem::path ScreenshotPath(const std::filesystem::path& dir);

}  // namespace velmora::platform
