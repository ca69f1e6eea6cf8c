#include <gtest/gtest.h>

#include "platform/backend/sdl/desktop_app_services.h"
#include "platform/backend/sdl/desktop_window.h"
#include "test_files.h"

namespace velmora::platform {
namespace {

TEST(DesktopServices, SafeAreaFromTheCommandLineInsets) {
  const auto insets = ParseSafeAreaInsets("88,68,10,20");
  ASSERT_TRUE(insets);
  DesktopAppServices services(SystemLanguage::English, *insets);
  EXPECT_EQ(services.screenSize(), (Vec2{750, 1334}));
  // Anchor-style: origin lower left, y up.
  EXPECT_EQ(services.safeArea(), (Rect{10, 68, 720, 1178}));
  EXPECT_EQ(DesktopAppServices(SystemLanguage::English, {}).safeArea(), (Rect{0, 0, 750, 1334}));
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,0,0,0", "-1,0,0,0", "0,0,0,", "700,700,0,0", "0,0,400,400", "1e,0,0,0"}) {
    EXPECT_FALSE(ParseSafeAreaInsets(bad)) << bad;
  }
}

TEST(DesktopServices, LanguageFromTheLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  for (const Case& c : {Case{"ja_JP.UTF-8", SystemLanguage::Japanese}, Case{"ja", SystemLanguage::Japanese},
                        Case{"JA_jp", SystemLanguage::Japanese}, Case{"en_GB.UTF-8", SystemLanguage::English},
                        Case{"C", SystemLanguage::English}, Case{"", SystemLanguage::English},
                        Case{"jv_ID", SystemLanguage::English}}) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
  }
}

TEST(DesktopServices, OnlyWebAndMailAddressesOpen) {
  for (const char* ok : {"https://example.org/velmora", "http://example.org", "mailto:support@example.org?subject=Bug%20report"}) {
    EXPECT_TRUE(IsOpenableAddress(ok)) << ok;
  }
  for (const char* bad : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "--help", "https://a\nb",
                          "", "ftp://example.org"}) {
    EXPECT_FALSE(IsOpenableAddress(bad)) << bad;
  }
  LogCapture log;
  DesktopAppServices services(SystemLanguage::English, {});
  EXPECT_FALSE(services.OpenAddress("$(touch /tmp/velmora-pwned)"));
  EXPECT_TRUE(log.Contains("refused"));
}

TEST(DesktopServices, ScreenshotNamesNeverOverwrite) {
  TempDir dir;
  const auto first = ScreenshotPath(dir.path());
  EXPECT_EQ(first.parent_path(), dir.path());
  EXPECT_EQ(first.extension(), ".png");
  EXPECT_EQ(first.filename().string().rfind("velmora-", 0), 0u);
  dir.Write(first.filename().string(), "x");
  const auto second = ScreenshotPath(dir.path());
  EXPECT_NE(second, first);
}

}  // namespace
}  // namespace velmora::platform
