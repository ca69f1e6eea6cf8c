#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/desktop_window.h"
#include "platform/storage/preference_store.h"

namespace velmora::app {

// Where the window was left, kept in the preference store beside the game's settings: the
// plain window's rectangle in desktop points and whether it was fullscreen.
struct WindowStateKeys {
  static constexpr std::string_view X = "WINDOW_X";
  static constexpr std::string_view Y = "WINDOW_Y";
  static constexpr std::string_view WIDTH = "WINDOW_WIDTH";
  static constexpr std::string_view HEIGHT = "WINDOW_HEIGHT";
  // 1 when fullscreen.
  static constexpr std::string_view FULLSCREEN = "WINDOW_FULLSCREEN";
};

// The kept placement; nothing when none was kept, and (with a log line) when what is kept is
// incomplete or not a size.
std::optional<platform::WindowPlacement> LoadWindowPlacement(const platform::PreferenceStore& store);
// Keeps the placement and writes the store out.
void SaveWindowPlacement(platform::PreferenceStore& store, const platform::WindowPlacement& placement);

// A kept rectangle brought onto the screens present (`screens`: their usable areas, the primary
// first): at least `minimum` in size, on the screen it overlaps most (off every screen: the
// nearest one), made smaller to fit that screen with its shape kept, and moved wholly onto it.
// With no screen known it is only made at least `minimum`.
platform::WindowGeometry PlaceOnScreens(platform::WindowGeometry kept, const std::vector<platform::WindowGeometry>& screens,
                                        platform::WindowGeometry minimum);

// Opens the game's window where the player left it (kept in `store`), on the screens present;
// centred on the primary screen when nothing is kept. Fullscreen when `fullscreen` (the command
// line's) or when it was left fullscreen. Null when no window can be opened.
std::unique_ptr<platform::DesktopWindow> OpenKeptWindow(const std::string& title, bool fullscreen,
                                                        const platform::PreferenceStore& store);

}  // namespace velmora::app
