#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/backend/sdl/sdl_input.h"

namespace velmora::platform {

class AppServices;
class Engine;
class InputQueue;

// The game's window: the design screen scaled and letterboxed into a resizable, high-DPI aware
// window, with F11 / Alt+Enter for fullscreen, Escape as the back key and F12 for a screenshot.
class DesktopWindow {
 public:
  // Null (and a log line) when no window can be opened.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, bool fullscreen);
  ~DesktopWindow();

  SdlGraphics& graphics() { return *graphics_; }

  // Runs frames until the window closes or the game asks to quit. Screenshots go to
  // `screenshotDir`. The engine must have been installed into graphics() and have its services.
  void Run(Engine& engine, AppServices& services, InputQueue& input, const std::filesystem::path& screenshotDir);

 private:
  DesktopWindow(WindowPtr window, RendererPtr renderer);
  void ToggleFullscreen();
  void SaveScreenshot(const std::filesystem::path& dir);
  Letterbox OutputLetterbox() const;

  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlGraphics> graphics_;
};

// A file name for a screenshot taken now: "velmora-YYYYMMDD-HHMMSS.png", with "-2", "-3" ...
// when that name is taken in `dir`.
std::filesystem::path ScreenshotPath(const std::filesystem::path& dir);

}  // namespace velmora::platform
