/*
 * Checks, with real fonts, how a font is found, how a label becomes a surface and how the picture
 * is kept between frames. The fixture looks up a font and wraps it in a FontSet, which the tests
 * hand to RasterizeText or to a TextCache. Results are judged by size, inked columns and counters
 * rather than by comparing pictures. SDL_ttf must be running before a font is opened, so it is
 * started once for the suite, ahead of the first fixture.
 */
#include <SDL_ttf.h>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/backend/sdl/font_locator.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/backend/sdl/text_cache.h"

namespace velmora::platform {
namespace {

class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }

  // With no font found the pointer stays null, as a constructor cannot use a fatal assertion;
  // tests that need a font therefore begin with ASSERT_TRUE(fonts).
  TextTest() {
    auto file = FindFont(PreferredFontFamilies());
    if (file) fonts = std::make_unique<FontSet>(*file);
  }

  // Columns of the surface that hold any ink.
  static std::pair<int, int> InkColumns(SDL_Surface* s) {
    int first = s->w;
    int last = -1;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        // Alpha is read from the top byte of a 32-bit pixel. Values up to 64 are passed over, so
        // faint smoothed edges do not count as ink.
        if ((row[x] >> 24) > 64) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }

  std::unique_ptr<FontSet> fonts;
};

TEST_F(TextTest, FontIsAProportionalJapaneseFace) {
  ASSERT_TRUE(fonts) << "fontconfig found no Japanese-capable font";
  const std::string& family = fonts->file().family;
  EXPECT_TRUE(family == "IPAPGothic" || family == "Noto Sans CJK JP") << family;
  TTF_Font* font = fonts->AtSize(32);
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'鍵'));
  int narrow = 0;
  int wide = 0;
  TTF_GlyphMetrics32(font, U'i', nullptr, nullptr, nullptr, nullptr, &narrow);
  TTF_GlyphMetrics32(font, U'W', nullptr, nullptr, nullptr, nullptr, &wide);
  EXPECT_LT(narrow, wide) << "Latin letters of a proportional face differ in width";
}

TEST_F(TextTest, UnknownFamiliesFallBackToAnyJapaneseFace) {
  const auto file = FindFont({"No Such Family 123"});
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->path.empty());
}

TEST_F(TextTest, WrappedTextGrowsDownAndAlignsInItsBox) {
  ASSERT_TRUE(fonts);
  TextStyle style{32, 0.0f, TextAlignment::Left, 1.0f};
  SurfacePtr one = RasterizeText(*fonts, "扉の鍵はどこにあるのだろう。", style);
  style.boxWidth = 200.0f;
  SurfacePtr wrapped = RasterizeText(*fonts, "扉の鍵はどこにあるのだろう。", style);
  ASSERT_TRUE(one && wrapped);
  EXPECT_EQ(wrapped->w, 200);
  EXPECT_GE(wrapped->h, 2 * one->h);
  style = {32, 400.0f, TextAlignment::Right, 1.0f};
  SurfacePtr right = RasterizeText(*fonts, "key", style);
  style.alignment = TextAlignment::Left;
  SurfacePtr left = RasterizeText(*fonts, "key", style);
  // The inked edge gets 20 pixels of slack in a 400-pixel box, since glyphs carry blank space at
  // their sides.
  EXPECT_GT(InkColumns(right.get()).second, 380);
  EXPECT_LT(InkColumns(left.get()).first, 20);
}

TEST_F(TextTest, TheLastLineKeepsItsDescenders) {
  ASSERT_TRUE(fonts);
  TTF_Font* font = fonts->AtSize(28);
  ASSERT_NE(font, nullptr);
  const TextStyle style{28, 0.0f, TextAlignment::Left, 1.25f};
  const SurfacePtr line(TTF_RenderUTF8_Blended(font, "gypsy", SDL_Color{255, 255, 255, 255}));
  const SurfacePtr text = RasterizeText(*fonts, "Tick.\ngypsy", style);
  ASSERT_TRUE(line && text);
  // A font line skip of 40 would give 50 here; the second line starts that far down and still
  // needs the full height of a rendered line.
  const int lineHeight = static_cast<int>(std::lround(TTF_FontLineSkip(font) * 1.25f));
  EXPECT_GE(text->h, lineHeight + line->h) << "the tails of g, y and p are cut off under the last line";
}

TEST_F(TextTest, CacheDrawsAnUnchangedLabelOnceAndForgetsUnusedOnes) {
  ASSERT_TRUE(fonts);
  SurfacePtr target = MakeRgbaSurface(64, 64);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  TextCache cache(renderer.get(), *fonts);
  const TextStyle style{28, 300.0f, TextAlignment::Center, 1.0f};
  for (int frame = 0; frame < 10; ++frame) {
    ASSERT_NE(cache.Get("ヴェルモラ", style), nullptr);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.rasterizedCount(), 1u);
  TextStyle bigger = style;
  bigger.pixelSize = 40;
  cache.Get("ヴェルモラ", bigger);
  cache.Get("Velmora", style);
  // One picture from the loop, one for the new size and one for the new text: size and text both
  // tell labels apart.
  EXPECT_EQ(cache.rasterizedCount(), 3u);
  EXPECT_EQ(cache.Get("", style), nullptr);
  // Velmora alone is asked for in these five frames, so the two sizes of the other label go unused
  // past the limit of 3.
  for (int frame = 0; frame < 5; ++frame) {
    cache.Get("Velmora", style);
    cache.EndFrame(3);
  }
  EXPECT_EQ(cache.size(), 1u) << "labels not drawn for more than 3 frames are dropped";
}

}  // namespace
}  // namespace velmora::platform
