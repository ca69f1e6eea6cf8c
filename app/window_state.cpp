/*
 * Carries the window's place from one run to the next: it reads and writes the placement in the
 * preference store, and fits a stored rectangle to the screens present before the window opens.
 * OpenKeptWindow ties the reading side together, from LoadWindowPlacement through PlaceOnScreens
 * to DesktopWindow::Open; SaveWindowPlacement is the writing side. The fitting works on plain
 * rectangles and needs no display.
 */
#include "window_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace velmora::app {
namespace {

using platform::WindowGeometry;

long long OverlapArea(const WindowGeometry& a, const WindowGeometry& b) {
  // On each axis the overlap is the smaller far edge less the larger near edge, and is negative
  // when the two lie apart. Both must be tested: two negative lengths would multiply to a positive
  // area.
  const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far the rectangle's centre lies from the screen (0 inside it).
double DistanceToScreen(const WindowGeometry& rect, const WindowGeometry& screen) {
  const double cx = rect.x + rect.width / 2.0;
  const double cy = rect.y + rect.height / 2.0;
  // At most one of the outer terms is positive: for a screen from 0 to 1920, a centre at 2000
  // gives 80 and one at 500 gives 0.
  const double dx = std::max({screen.x - cx, 0.0, cx - (screen.x + screen.width)});
  const double dy = std::max({screen.y - cy, 0.0, cy - (screen.y + screen.height)});
  return std::hypot(dx, dy);
}

// `screens` must not be empty, and the returned reference points into it.
const WindowGeometry& ChooseScreen(const WindowGeometry& rect, const std::vector<WindowGeometry>& screens) {
  const WindowGeometry* best = &screens.front();
  long long bestOverlap = 0;
  double nearest = std::numeric_limits<double>::max();
  for (const WindowGeometry& screen : screens) {
    const long long overlap = OverlapArea(rect, screen);
    const double distance = DistanceToScreen(rect, screen);
    // Distance counts only until some screen overlaps; from then on only a larger overlap wins.
    // Both comparisons are strict, so on a tie the earlier screen stays, which favours the primary
    // one.
    if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && distance < nearest)) {
      best = &screen;
      bestOverlap = overlap;
      nearest = distance;
    }
  }
  return *best;
}

}  // namespace

std::optional<platform::WindowPlacement> LoadWindowPlacement(const platform::PreferenceStore& store) {
  using K = WindowStateKeys;
  // No key at all is the normal state before the first save and passes without a log line; some
  // keys but not all are logged below.
  const bool any = store.HasKey(K::X) || store.HasKey(K::Y) || store.HasKey(K::WIDTH) || store.HasKey(K::HEIGHT);
  if (!any) return std::nullopt;
  platform::WindowPlacement placement;
  placement.windowed = {store.GetInt(K::X), store.GetInt(K::Y), store.GetInt(K::WIDTH), store.GetInt(K::HEIGHT)};
  const bool complete = store.HasKey(K::X) && store.HasKey(K::Y) && store.HasKey(K::WIDTH) && store.HasKey(K::HEIGHT);
  if (!complete || placement.windowed.width <= 0 || placement.windowed.height <= 0) {
    platform::LogWarning("preferences: the window's kept place (" + std::string(K::X) + ", " + std::string(K::Y) + ", " +
                         std::string(K::WIDTH) + ", " + std::string(K::HEIGHT) +
                         ") is incomplete or no size; the window opens centred");
    return std::nullopt;
  }
  placement.fullscreen = store.GetInt(K::FULLSCREEN) == 1;
  return placement;
}

void SaveWindowPlacement(platform::PreferenceStore& store, const platform::WindowPlacement& placement) {
  using K = WindowStateKeys;
  store.SetInt(K::X, placement.windowed.x);
  store.SetInt(K::Y, placement.windowed.y);
  store.SetInt(K::WIDTH, placement.windowed.width);
  store.SetInt(K::HEIGHT, placement.windowed.height);
  store.SetInt(K::FULLSCREEN, placement.fullscreen ? 1 : 0);
  store.Save();
}

WindowGeometry PlaceOnScreens(WindowGeometry kept, const std::vector<WindowGeometry>& screens, WindowGeometry minimum) {
  // The minimum is applied before the fit, so on a screen smaller than the minimum the screen's
  // size wins.
  kept.width = std::max(kept.width, minimum.width);
  kept.height = std::max(kept.height, minimum.height);
  if (screens.empty()) return kept;
  const WindowGeometry& screen = ChooseScreen(kept, screens);
  // Never above 1, so a window is not enlarged here. A 2400 x 1200 window on a 1920 x 1080 screen
  // gets min(1, 0.8, 0.9) = 0.8 and becomes 1920 x 960.
  const double fit = std::min({1.0, static_cast<double>(screen.width) / kept.width,
                               static_cast<double>(screen.height) / kept.height});
  kept.width = static_cast<int>(std::floor(kept.width * fit));
  kept.height = static_cast<int>(std::floor(kept.height * fit));
  // std::clamp needs its lower bound not above the upper one, which holds because the size was
  // fitted first. On a screen from 0 to 1920, an 800 wide window at 1500 moves to 1120.
  kept.x = std::clamp(kept.x, screen.x, screen.x + screen.width - kept.width);
  kept.y = std::clamp(kept.y, screen.y, screen.y + screen.height - kept.height);
  return kept;
}

std::unique_ptr<platform::DesktopWindow> OpenKeptWindow(const std::string& title, bool fullscreen,
                                                        const platform::PreferenceStore& store) {
  const std::optional<platform::WindowPlacement> kept = LoadWindowPlacement(store);
  std::optional<WindowGeometry> geometry;
  if (kept) geometry = PlaceOnScreens(kept->windowed, platform::UsableDisplayAreas(), platform::MinimumWindowSize());
  // The rectangle is passed on even for fullscreen; it stays empty when nothing usable was kept.
  return platform::DesktopWindow::Open(title, fullscreen || (kept && kept->fullscreen), geometry);
}

}  // namespace velmora::app
