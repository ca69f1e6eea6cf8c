#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A window's rectangle on the desktop, in desktop points: where its inside (without the frame
// the window manager draws around it) lies.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// Where the window was before it went fullscreen (or is now), and whether it is fullscreen.
struct WindowPlacement {
  WindowGeometry windowed;
  bool fullscreen = false;
};

// The smallest window: a quarter of the design screen.
WindowGeometry MinimumWindowSize();
// The part of each screen present that windows may use (without panels and docks), first the
// primary one. Needs SDL's video started (VideoSystem).
std::vector<WindowGeometry> UsableDisplayAreas();

// What a run of the window did: frames run (the game's ticks) and frames drawn and presented.
struct FrameCounts {
  uint64_t run = 0;
  uint64_t presented = 0;
};

// The game's window: the design screen scaled and letterboxed into a resizable, high-DPI aware
// window, with F11 / Alt+Enter for fullscreen and F12 for a screenshot; every other key the
// engine knows goes to the game as a key event (Escape is the back key).
class DesktopWindow {
 public:
  // At `geometry` (the caller keeps it on a screen), else centred on the primary screen at a
  // size that fits it. Null (and a log line) when no window can be opened.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, bool fullscreen,
                                             std::optional<WindowGeometry> geometry = std::nullopt);
  ~DesktopWindow();

  SdlGraphics& graphics() { return *graphics_; }
  SDL_Window* sdlWindow() const { return window_.get(); }
  // Where the window is, as the player left it: the rectangle it had when last neither
  // fullscreen, maximized nor minimized, and whether it is fullscreen now.
  WindowPlacement placement() const;

  // Runs frames until the window closes or the game asks to quit. The game ticks at the pace of
  // FramePacer; a frame is drawn only when it looks different from the one on screen (or the
  // window lost its picture) and the window is not hidden or minimized, and between frames the
  // program sleeps until an event or the next frame. While the window has no focus or is
  // minimized the game is paused, as a phone app in the background: AppEvent::Paused, no frames
  // run (its timers and typing stand still), and the program sleeps until an event; focus back
  // brings AppEvent::Resumed. Before returning, the game loses focus and pauses, as a phone app
  // does when sent away, so it saves then. The engine must have been installed into graphics()
  // and have its services (InputQueue and KeyQueue among them).
  FrameCounts Run(Engine& engine, AppServices& services, InputQueue& input, const WindowRunOptions& options);

  // Saves the next frame drawn (drawn even if nothing changed) as a PNG picture of the design
  // screen into `file`, replacing it.
  void CaptureNextFrame(std::filesystem::path file) { captureFile_ = std::move(file); }

 private:
  struct LoopState;

  DesktopWindow(WindowPtr window, RendererPtr renderer, WindowGeometry windowed);
  void Handle(const SDL_Event& event, AppServices& services, SdlInputMapper& mapper, FramePacer& pacer, LoopState& state);
  bool WaitForNextFrame(AppServices& services, SdlInputMapper& mapper, FramePacer& pacer, LoopState& state);
  void UpdatePause(AppServices& services, LoopState& state);
  void Present(Engine& engine, const WindowRunOptions& options, LoopState& state, FrameCounts& counts);
  bool Visible() const;
  int RefreshRate() const;
  void ToggleFullscreen();
  void RememberWindowedGeometry();
  void SaveScreenshot(const std::filesystem::path& file);
  Letterbox OutputLetterbox() const;

  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlGraphics> graphics_;
  WindowGeometry windowed_;
  std::filesystem::path captureFile_;
};

// A file name for a screenshot taken now: "velmora-YYYYMMDD-HHMMSS.png", with "-2", "-3" ...
// when that name is taken in `dir`.
std::filesystem::path ScreenshotPath(const std::filesystem::path& dir);

}  // namespace velmora::platform
