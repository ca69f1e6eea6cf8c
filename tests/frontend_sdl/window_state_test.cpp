// The window's place kept in the settings: written and read back, brought onto the screens
// present, and a window opened there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/storage/memory_preference_store.h"
#include "support/log_capture.h"
#include "window_state.h"

namespace velmora::app {
namespace {

using platform::WindowGeometry;
using velmora::testing::LogCapture;

// The size is what counts; the position has no say in where a window goes, as the last case of the
// table shows by staying at (10, 10).
constexpr WindowGeometry kMinimum{0, 0, 187, 333};
// A laptop screen with a taller screen to its right, each without its panel.
const std::vector<WindowGeometry> kTwoScreens = {{0, 0, 1920, 1050}, {1920, -200, 1200, 1900}};

TEST(WindowPlacement, IsKeptAndReadBack) {
  platform::MemoryPreferenceStore store;
  EXPECT_FALSE(LoadWindowPlacement(store)) << "nothing kept yet";
  SaveWindowPlacement(store, {{2000, 40, 600, 1067}, true});
  const auto placement = LoadWindowPlacement(store);
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->windowed, (WindowGeometry{2000, 40, 600, 1067}));
  EXPECT_TRUE(placement->fullscreen);
  // A second save replaces the first, including a fullscreen flag that goes back to false.
  SaveWindowPlacement(store, {{-30, 10, 400, 711}, false});
  EXPECT_FALSE(LoadWindowPlacement(store)->fullscreen);
}

TEST(WindowPlacement, WhatIsIncompleteOrNoSizeIsLoggedAndLeftOut) {
  platform::MemoryPreferenceStore store;
  store.SetInt(WindowStateKeys::X, 10);
  store.SetInt(WindowStateKeys::Y, 10);
  store.SetInt(WindowStateKeys::WIDTH, 400);
  LogCapture log;
  EXPECT_FALSE(LoadWindowPlacement(store)) << "no height";
  // The other three values stay good throughout, so each refusal is down to the height alone:
  // missing, then text, then zero.
  store.SetString(WindowStateKeys::HEIGHT, "tall");
  EXPECT_FALSE(LoadWindowPlacement(store)) << "a height that is no number";
  store.SetInt(WindowStateKeys::HEIGHT, 0);
  EXPECT_FALSE(LoadWindowPlacement(store)) << "a height of nothing";
  EXPECT_TRUE(log.Contains("WINDOW_HEIGHT")) << "the line names the keys";
}

TEST(WindowPlacement, IsBroughtOntoTheScreensPresent) {
  struct Case {
    const char* what;
    WindowGeometry kept;
    WindowGeometry placed;
  };
  // Left and top move just far enough to fit. At y 1400 a window 1000 high goes to 1050 - 1000 =
  // 50. A window from 1800 to 2400 has 120 columns on the first screen and 480 on the second, so
  // it goes to 1920. One of 750 by 1334 shrinks to height 1050 and width 750 * 1050 / 1334, about
  // 590.
  const Case cases[] = {
      {"wholly on the first screen: kept", {100, 50, 600, 1000}, {100, 50, 600, 1000}},
      {"wholly on the second screen: kept", {2200, -150, 600, 1000}, {2200, -150, 600, 1000}},
      {"half off the first screen's left edge: moved onto it", {-300, 20, 600, 1000}, {0, 20, 600, 1000}},
      {"below every screen (a screen unplugged): onto the nearest", {300, 1400, 600, 1000}, {300, 50, 600, 1000}},
      {"far left of every screen: onto the nearest", {-9000, 100, 600, 1000}, {0, 50, 600, 1000}},
      {"mostly on the second screen: onto that one", {1800, 100, 600, 1000}, {1920, 100, 600, 1000}},
      {"taller than its screen: smaller, its shape kept", {0, 0, 750, 1334}, {0, 0, 590, 1050}},
      {"smaller than the smallest window: the smallest", {10, 10, 50, 50}, {10, 10, 187, 333}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceOnScreens(c.kept, kTwoScreens, kMinimum), c.placed) << c.what;
  EXPECT_EQ(PlaceOnScreens({-9000, 100, 600, 1000}, {}, kMinimum), (WindowGeometry{-9000, 100, 600, 1000}))
      << "with no screen known there is nothing to bring it onto";
}

class KeptWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the variable when the video subsystem starts, so it has to be set first. The dummy
    // driver lets the tests open windows on a machine without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  }
  // Windows opened by a test are locals of its body and are gone by now. The variable is cleared
  // so that later tests in the process get the usual driver.
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
  }
};

TEST_F(KeptWindow, ASavedPlaceOffEveryScreenOpensOnOne) {
  const std::vector<WindowGeometry> screens = platform::UsableDisplayAreas();
  ASSERT_FALSE(screens.empty());
  const WindowGeometry& screen = screens.front();
  platform::MemoryPreferenceStore store;
  // The place is off the screen in both directions, right of it and above it, so both coordinates
  // need correcting.
  SaveWindowPlacement(store, {{screen.x + screen.width + 5000, screen.y - 3000, 300, 533}, false});

  auto window = OpenKeptWindow("Velmora", false, store);
  ASSERT_TRUE(window);
  int x = 0;
  int y = 0;
  // The position is asked of SDL itself, so the checks cover where the window really is;
  // placement() is compared with it afterwards.
  SDL_GetWindowPosition(window->sdlWindow(), &x, &y);
  EXPECT_GE(x, screen.x);
  EXPECT_GE(y, screen.y);
  EXPECT_LE(x + 300, screen.x + screen.width);
  EXPECT_LE(y + 533, screen.y + screen.height);
  EXPECT_EQ(window->placement().windowed, (WindowGeometry{x, y, 300, 533}));
  EXPECT_FALSE(window->placement().fullscreen);
}

TEST_F(KeptWindow, FullscreenComesBackAndKeepsThePlainWindowsPlace) {
  platform::MemoryPreferenceStore store;
  SaveWindowPlacement(store, {{40, 30, 300, 533}, true});
  auto window = OpenKeptWindow("Velmora", false, store);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->placement().fullscreen);
  EXPECT_EQ(window->placement().windowed, (WindowGeometry{40, 30, 300, 533})) << "where it returns when it leaves fullscreen";

  // Saving while fullscreen must write the plain window's place, not the size of the screen, or
  // the window would have nothing smaller to return to after the next start.
  SaveWindowPlacement(store, window->placement());
  EXPECT_EQ(LoadWindowPlacement(store)->windowed, (WindowGeometry{40, 30, 300, 533}));
  EXPECT_TRUE(LoadWindowPlacement(store)->fullscreen);
}

}  // namespace
}  // namespace velmora::app
