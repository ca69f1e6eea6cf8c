// Pictures decoded by SDL_image: the sizes read from headers are the sizes decoded, pictures
// asked ahead decode on the workers and a screenshot waits for them, and a one-colour picture
// stretched over the screen looks as a copy of it would.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/backend/sdl/sdl_textures.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/picture_file.h"
#include "platform/render/picture_prefetch.h"
#include "platform/render/sprite_atlas.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/named_case.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::TempDir;

std::filesystem::path Gallery(const std::string& name) {
  return std::filesystem::path(VELMORA_TEST_FIXTURES) / "gallery/Sprite/Gallery" / name;
}

// The asked size is a box to fit the picture in, with 0 x 0 asking for the picture's own size; the
// second pair is the size expected.
struct SizeCase : velmora::testing::NamedCase {
  const char* file;
  int askedWidth, askedHeight;
  int width, height;
};

class HeaderSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(HeaderSizes, AreTheSizesDecoded) {
  const SizeCase& c = GetParam();
  std::string error;
  // The size comes from the header alone and is then handed to the decoder, so the texture checked
  // below shows whether both agree. A layout made from the header size would be wrong if they did
  // not.
  const auto size = ReadPictureSize(Gallery(c.file), c.askedWidth, c.askedHeight, &error);
  ASSERT_TRUE(size) << error;
  EXPECT_EQ(size->width, c.width);
  EXPECT_EQ(size->height, c.height);
  OffscreenTarget target;
  SdlPictureDecoder decoder(target.renderer());
  const auto pixels = decoder.Decode(Gallery(c.file), size->width, size->height, &error);
  ASSERT_TRUE(pixels) << error;
  const auto texture = decoder.Upload(*pixels, &error);
  ASSERT_TRUE(texture) << error;
  EXPECT_EQ(texture->width(), c.width);
  EXPECT_EQ(texture->height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeaderSizes,
    ::testing::Values(SizeCase{"Png", "tile.png", 0, 0, 96, 96}, SizeCase{"PngAskedASizeKeepsItsOwn", "gem.png", 40, 40, 96, 96},
                      SizeCase{"Svg", "key.svg", 0, 0, 160, 80},
                      SizeCase{"SvgAskedItsProportions", "door.svg", 80, 120, 80, 120},
                      SizeCase{"SvgFitsInTheBoxAsked", "door.svg", 64, 64, 43, 64},
                      SizeCase{"SvgFitsInAWideBox", "key.svg", 100, 100, 100, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The colours are raw pixel values with alpha in the top byte, then red, green and blue:
// 0xFFFF0000 is opaque red. It returns void because ASSERT_EQ can only be used in such a function.
void WriteTwoColourPng(const std::filesystem::path& file, int width, int height, Uint32 left, Uint32 right) {
  SurfacePtr surface = MakeRgbaSurface(width, height);
  // The right half takes what remains after the integer division, so an odd width is covered too:
  // 5 splits into 2 and 3.
  const SDL_Rect halves[] = {{0, 0, width / 2, height}, {width / 2, 0, width - width / 2, height}};
  SDL_FillRect(surface.get(), &halves[0], left);
  SDL_FillRect(surface.get(), &halves[1], right);
  ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << IMG_GetError();
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  // The pitch is the length of a row in bytes and may include padding, so it is used instead of
  // width * 4. Four bytes per pixel are assumed, and x and y have to lie inside the surface.
  const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4);
  SDL_Color c;
  SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// An engine drawing into the offscreen target, on a content root of pictures made by the test:
// "halves" (200 x 100, red and blue), "white" (8 x 8) and "stripes" (8 x 8, white and black).
class DecodedPictures : public ::testing::Test {
 protected:
  // The graphics are built on the target's renderer, which works because `target` is declared
  // before `graphics`. The pictures must be on disk before the engine looks for sprites in its
  // content root.
  DecodedPictures() : graphics(target.renderer()) {
    std::filesystem::create_directories(dir.path() / "Sprite/pictures");
    WriteTwoColourPng(dir.path() / "Sprite/pictures/halves.png", 200, 100, 0xFFFF0000, 0xFF0000FF);
    WriteTwoColourPng(dir.path() / "Sprite/pictures/white.png", 8, 8, 0xFFFFFFFF, 0xFFFFFFFF);
    WriteTwoColourPng(dir.path() / "Sprite/pictures/stripes.png", 8, 8, 0xFFFFFFFF, 0xFF000000);
    dir.Write("Sprite/pictures.json", R"({"folder": "pictures"})");
    engine = std::make_unique<Engine>(dir.path());
    InstallRuntime(*engine, RuntimeServices::ForTests());
    graphics.Install(*engine);
    engine->CreateNode("Camera")->AddComponent<Camera>();
  }

  std::shared_ptr<const Sprite> SpriteNamed(const std::string& name) {
    return FindSprite(engine->resources(), "Sprite/pictures#" + name);
  }
  // A picture stretched over the whole screen in `color`.
  void Cover(const std::string& name, Color color) {
    // Anchors at opposite corners with a size delta of 0 make the rectangle exactly as large as
    // its parent canvas, whatever the screen size.
    Node* canvas = engine->CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    Node* node = engine->CreateNode(name, canvas);
    auto* rect = node->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* image = node->AddComponent<UiImage>();
    image->SetSprite(SpriteNamed(name));
    image->color = color;
  }

  TempDir dir;
  OffscreenTarget target;
  SdlGraphics graphics;
  std::unique_ptr<Engine> engine;
};

TEST_F(DecodedPictures, AskedAheadTheyDecodeOnWorkersAndAScreenshotWaitsForThem) {
  Node* node = engine->CreateNode("Halves");
  node->AddComponent<SpriteRenderer>()->SetSprite(SpriteNamed("halves"));
  // One picture is now on its way. The frame drawn next must wait for it rather than leave it out,
  // or the pixels read below would show only the background.
  EXPECT_EQ(PrefetchPictures(*node), 1);
  graphics.DrawFrame(*engine, OffscreenTarget::Viewport());
  EXPECT_TRUE(PicturesReady(*node));
  // The sprite is centred on the 750 x 1334 screen, so 50 pixels left and right of x = 375 fall in
  // the red and the blue half.
  const SDL_Color left = PixelAt(target.surface(), 375 - 50, 667);
  const SDL_Color right = PixelAt(target.surface(), 375 + 50, 667);
  EXPECT_EQ((std::array<int, 3>{left.r, left.g, left.b}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ((std::array<int, 3>{right.r, right.g, right.b}), (std::array<int, 3>{0, 0, 255}));
  // Four bytes for each of 200 x 100 pixels, 80000 in all: only the picture shown was decoded, not
  // the other two in the atlas.
  EXPECT_EQ(graphics.pictures().decodedBytes(), 200u * 100u * 4u);
}

TEST_F(DecodedPictures, AOneColourPictureStretchedLooksAsACopyWould) {
  Cover("white", {1.0f, 0.0f, 0.0f, 0.5f});
  graphics.DrawFrame(*engine, OffscreenTarget::Viewport());
  // The two corners show whether the stretched picture reaches the outermost pixels at full
  // strength, without a faded edge.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{375, 667}, std::pair{749, 1333}}) {
    const SDL_Color c = PixelAt(target.surface(), x, y);
    // Red at half opacity over black is 127.5, so a difference of 1 allows for rounding either
    // way.
    EXPECT_NEAR(c.r, 128, 1) << x << ", " << y;
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
  }
}

TEST_F(DecodedPictures, APictureOfTwoColoursIsStretchedAsItIs) {
  Cover("stripes", Color::White());
  graphics.DrawFrame(*engine, OffscreenTarget::Viewport());
  // Each of the eight source columns covers about 94 screen pixels and the colours meet at x =
  // 375. Both samples are far from there, so blending at the border does not touch them, and a
  // picture treated as one colour would fail one of the two checks.
  EXPECT_EQ(PixelAt(target.surface(), 100, 667).r, 255);
  EXPECT_EQ(PixelAt(target.surface(), 650, 667).r, 0);
}

}  // namespace
}  // namespace velmora::platform
