/*
 * Checks the simulated safe area built from command-line insets, and that screenshot names avoid
 * files already there.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/desktop_window.h"
#include "platform/backend/sdl/safe_area.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::TempDir;

TEST(SafeArea, SimulatedNotchFromTheCommandLineInsets) {
  const auto insets = ParseSafeAreaInsets("88,68,10,20");
  ASSERT_TRUE(insets);
  // Insets are top, bottom, left, right: width is 750 - 10 - 20 = 720, height 1334 - 88 - 68 =
  // 1178, and y is the bottom inset.
  NotchedDesktopAppServices services({}, *insets);
  EXPECT_EQ(services.screenSize(), (Vec2{750, 1334}));
  // Anchor-style: origin lower left, y up.
  EXPECT_EQ(services.safeArea(), (Rect{10, 68, 720, 1178}));
  EXPECT_EQ(NotchedDesktopAppServices({}, {}).safeArea(), (Rect{0, 0, 750, 1334}));
  // Besides malformed text, insets that use up the screen are refused: 700 + 700 exceeds 1334.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,0,0,0", "-1,0,0,0", "0,0,0,", "700,700,0,0", "0,0,400,400",
                          "1e,0,0,0", "nan,0,0,0"}) {
    EXPECT_FALSE(ParseSafeAreaInsets(bad)) << bad;
  }
}

TEST(Screenshots, NamesNeverOverwrite) {
  TempDir dir;
  const auto first = ScreenshotPath(dir.path());
  EXPECT_EQ(first.parent_path(), dir.path());
  EXPECT_EQ(first.extension(), ".png");
  EXPECT_EQ(first.filename().string().rfind("velmora-", 0), 0u);
  dir.Write(first.filename().string(), "x");
  EXPECT_NE(ScreenshotPath(dir.path()), first);
}

}  // namespace
}  // namespace velmora::platform
