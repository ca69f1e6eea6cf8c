#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/render/picture_file.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_atlas.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

std::filesystem::path GalleryPicture(const std::string& name) {
  return std::filesystem::path(VELMORA_TEST_FIXTURES) / "gallery/Sprite/Gallery" / name;
}

TEST(SpriteAtlas, FolderAndListedSpritesWithTheirSizes) {
  TempDir dir;
  dir.Copy(GalleryPicture("key.svg"), "pics/key.svg");
  dir.Copy(GalleryPicture("tile.png"), "pics/tile.png");
  dir.Write("pics/notes.txt", "not a picture");
  dir.Copy(GalleryPicture("door.svg"), "door.svg");
  const auto file = dir.Write("atlas.json", R"({
    "pixelsPerUnit": 50,
    "folder": "pics",
    "sprites": [
      {"name": "door_small", "file": "door.svg", "size": [80, 120]},
      {"name": "tile_corner", "file": "pics/tile.png", "rect": [0, 0, 24, 24], "pivot": [0, 1]}
    ]})");
  SizeOnlyTextureSource textures;
  const auto atlas = LoadSpriteAtlas(file, textures);
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->sprites().size(), 4u);
  const auto key = atlas->GetSprite("key");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->sizeInPixels(), (Vec2{160, 80}));
  EXPECT_EQ(key->sizeInUnits(), (Vec2{3.2f, 1.6f}));
  EXPECT_EQ(atlas->GetSprite("tile")->sizeInPixels(), (Vec2{96, 96}));
  EXPECT_EQ(atlas->GetSprite("door_small")->sizeInPixels(), (Vec2{80, 120})) << "an SVG drawn at the size asked";
  const auto corner = atlas->GetSprite("tile_corner");
  EXPECT_EQ(corner->rect, (Rect{0, 0, 24, 24}));
  EXPECT_EQ(corner->pivot, (Vec2{0, 1}));
  EXPECT_EQ(corner->texture, atlas->GetSprite("tile")->texture) << "one texture per picture file";
  EXPECT_FALSE(atlas->GetSprite("notes"));
}

TEST(PictureFile, FormatComesFromTheExtensionInAnyCase) {
  const struct {
    const char* file;
    PictureFormat format;
  } cases[] = {
      {"pics/door.svg", PictureFormat::Svg},  {"DOOR.SVG", PictureFormat::Svg},
      {"tile.png", PictureFormat::Png},       {"Tile.Png", PictureFormat::Png},
      {"notes.txt", PictureFormat::Unknown},  {"png", PictureFormat::Unknown},
      {"door.svg.bak", PictureFormat::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureFormatOf(c.file), c.format) << c.file;
}

TEST(SpriteAtlas, BadEntriesCostOneSpriteEachWithALogLine) {
  TempDir dir;
  dir.Copy(GalleryPicture("key.svg"), "atlas/key.svg");
  dir.Copy(GalleryPicture("key.svg"), "outside.svg");
  const auto file = dir.Write("atlas/atlas.json", R"({"sprites": [
      {"name": "key", "file": "key.svg"},
      {"name": "escape", "file": "../outside.svg"},
      {"name": "absolute", "file": "/etc/hostname"},
      {"name": "missing", "file": "nothing.png"},
      {"file": "key.svg"},
      "not an object"]})");
  LogCapture log;
  SizeOnlyTextureSource textures;
  const auto atlas = LoadSpriteAtlas(file, textures);
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->sprites().size(), 1u);
  EXPECT_TRUE(atlas->GetSprite("key"));
  EXPECT_TRUE(log.Contains("nothing.png"));
  EXPECT_GE(log.lines().size(), 5u);
}

TEST(SpriteAtlas, UnreadableAtlasIsNull) {
  TempDir dir;
  LogCapture log;
  SizeOnlyTextureSource textures;
  EXPECT_FALSE(LoadSpriteAtlas(dir.Write("broken.json", "{ not json"), textures));
  EXPECT_FALSE(LoadSpriteAtlas(dir.Write("list.json", R"({"sprites": 3})"), textures));
  EXPECT_TRUE(log.Contains("broken.json"));
}

TEST(SpriteAtlas, FindSpriteByAtlasReferenceOrPicture) {
  Engine engine(VELMORA_TEST_FIXTURES "/gallery");
  InstallRenderModule(engine);
  const auto lamp = FindSprite(engine.resources(), "Sprite/gallery#lamp");
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->name, "lamp");
  const auto single = FindSprite(engine.resources(), "Sprite/Gallery/gem");
  ASSERT_TRUE(single);
  EXPECT_EQ(single->name, "gem");
  EXPECT_EQ(single->sizeInPixels(), (Vec2{96, 96}));
  LogCapture log;
  EXPECT_FALSE(FindSprite(engine.resources(), "Sprite/gallery#no_such_sprite"));
  EXPECT_TRUE(log.Contains("no_such_sprite"));
  EXPECT_FALSE(FindSprite(engine.resources(), "Sprite/../Scenes/Gallery"));
}

TEST(SpriteAtlas, TemplatesSetSpritesByReference) {
  TempDir dir;
  dir.Copy(GalleryPicture("key.svg"), "Sprite/Items/key.svg");
  dir.Write("Sprite/items.json", R"({"folder": "Items"})");
  dir.Write("Templates/thing.json", R"({"name": "Thing", "components": [
      {"type": "SpriteRenderer", "sprite": "Sprite/items#key", "color": "#80808080", "sortingOrder": 3,
       "material": {"floats": {"_Brightness": 0.5}}}]})");
  Engine engine(dir.path());
  InstallRenderModule(engine);
  Node* node = engine.Instantiate("thing");
  ASSERT_NE(node, nullptr);
  auto* renderer = node->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->spriteName(), "key");
  EXPECT_EQ(renderer->sortingOrder, 3);
  EXPECT_NEAR(renderer->color.a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Brightness"), 0.5f);
}

}  // namespace
}  // namespace velmora::platform
