/*
 * Renders the gallery scene through the whole program without a window and judges the PNG files by
 * their pixels. RenderGallery runs the program, loads the picture and converts it to 32 bits per
 * pixel, the form PixelAt reads; Near and DifferingPixels then compare colours with some
 * tolerance. One test checks known points and compares the two languages, the other compares the
 * picture with and without a simulated notch.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/backend/sdl/sdl_handles.h"
#include "support/temp_dir.h"
#include "velmora_app.h"

namespace velmora::app {
namespace {

using velmora::testing::TempDir;
using platform::SurfacePtr;

struct Rgb {
  int r, g, b;
};

// The pitch is the length of a row in bytes and may exceed the width's share, so it finds the row.
// This works only for 4-byte pixels and does not check the coordinates.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
  const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Renders the gallery headless, as CI does, and reads the PNG back.
SurfacePtr RenderGallery(const TempDir& dir, platform::SystemLanguage language,
                         platform::SafeAreaInsets notch = {}) {
  Options options;
  options.safeArea = notch;
  options.headless = true;
  options.contentDir = VELMORA_TEST_FIXTURES "/gallery";
  options.scene = "Gallery";
  options.frames = 30;
  options.language = language;
  options.dataDir = dir.path() / "data";
  options.configDir = dir.path() / "config";
  // Language and notch go into the file name, so several renders can share one temporary folder.
  options.screenshot = dir.path() / (std::string(language == platform::SystemLanguage::Japanese ? "ja" : "en") +
                                     (notch.top > 0.0f ? "-notch.png" : ".png"));
  // Not an ASSERT, which cannot be used in a function that returns a value.
  EXPECT_EQ(RunVelmora(options), 0);
  SurfacePtr loaded(IMG_Load(options.screenshot.c_str()));
  // A picture that did not load gives null, which the callers stop at with ASSERT_TRUE.
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Counts the pixels where a colour channel differs by more than 8. The area must lie inside both
// pictures.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect area) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (!Near(PixelAt(a, x, y), PixelAt(b, x, y), 8)) ++count;
    }
  }
  return count;
}

TEST(GalleryScreenshot, ShowsThePicturesAndTheTextOfEachLanguage) {
  TempDir dir;
  SurfacePtr ja = RenderGallery(dir, platform::SystemLanguage::Japanese);
  SurfacePtr en = RenderGallery(dir, platform::SystemLanguage::English);
  ASSERT_TRUE(ja && en);
  EXPECT_EQ(ja->w, 750);
  EXPECT_EQ(ja->h, 1334);

  // Chosen points: the green swatch, the night gradient near the top and bottom, the door's
  // window (an SVG with a user-space gradient), the PNG tile's orange square, the scroll view.
  struct Probe {
    int x, y;
    Rgb expected;
    int tolerance;
    const char* what;
  };
  const Probe probes[] = {
      {715, 37, {0, 255, 0}, 2, "swatch"},
      {375, 5, {27, 42, 65}, 4, "background top"},
      {745, 1330, {12, 20, 32}, 4, "background bottom"},
      {120, 220, {149, 182, 190}, 10, "door window (80 % over the wood)"},
      {612, 190, {214, 120, 54}, 2, "PNG tile"},
      // The fifth cell of the scroll view shows inside its viewport and is cut at its edge.
      {385, 1152, {214, 120, 54}, 2, "scroll view cell"},
      {395, 1152, {14, 23, 36}, 4, "past the scroll view's edge"},
  };
  for (SDL_Surface* shot : {ja.get(), en.get()}) {
    for (const Probe& p : probes) {
      const Rgb got = PixelAt(shot, p.x, p.y);
      EXPECT_TRUE(Near(got, p.expected, p.tolerance))
          << p.what << " at " << p.x << "," << p.y << " is " << got.r << "," << got.g << "," << got.b;
    }
  }

  // The picture is far from blank: many colours.
  std::set<Uint32> colours;
  // Every seventh pixel each way gives 108 * 191 = 20628 samples.
  for (int y = 0; y < ja->h; y += 7) {
    for (int x = 0; x < ja->w; x += 7) {
      const Rgb c = PixelAt(ja.get(), x, y);
      colours.insert(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
    }
  }
  EXPECT_GT(colours.size(), 200u);

  // The texts differ between the languages; the pictures do not.
  const SDL_Rect paragraph{60, 830, 630, 150};
  const SDL_Rect pictures{40, 160, 680, 240};
  EXPECT_GT(DifferingPixels(ja.get(), en.get(), paragraph), 2000);
  EXPECT_EQ(DifferingPixels(ja.get(), en.get(), pictures), 0);
}

TEST(GalleryScreenshot, SimulatedNotchShadesWhatItWouldHide) {
  TempDir dir;
  SurfacePtr plain = RenderGallery(dir, platform::SystemLanguage::English);
  SurfacePtr notched = RenderGallery(dir, platform::SystemLanguage::English, {88, 68, 0, 0});
  ASSERT_TRUE(plain && notched);
  const Rgb swatch = PixelAt(notched.get(), 715, 37);
  // A green of 64 is about a quarter of the unshaded swatch's 255.
  EXPECT_TRUE(Near(swatch, {0, 64, 0}, 3)) << "the swatch under the notch is shaded: " << swatch.g;
  // Rows 88 to 1265: below the top inset and above the bottom one, with y counted downwards here.
  EXPECT_EQ(DifferingPixels(plain.get(), notched.get(), {0, 88, 750, 1334 - 88 - 68}), 0) << "the safe area is untouched";
  EXPECT_GT(DifferingPixels(plain.get(), notched.get(), {0, 1334 - 68, 750, 68}), 1000);
}

}  // namespace
}  // namespace velmora::app
