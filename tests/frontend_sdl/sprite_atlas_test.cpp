/*
 * Loads sprite atlases from JSON files written into temporary folders and checks which sprites
 * come out, with what sizes, and what is logged. The loader gets a texture source that knows sizes
 * only, so no renderer is needed. The tests tell two degrees of failure apart: a fault in the
 * atlas as a whole gives a null atlas, while a fault in one entry costs that sprite and leaves the
 * rest. The last tests go through an engine, which finds sprites by reference and sets them from
 * templates. A log capture has to exist before the load whose messages it checks.
 */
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

// Builds the path to a fixture picture and does not look whether the file exists.
std::filesystem::path GalleryPicture(const std::string& name) {
  return std::filesystem::path(VELMORA_TEST_FIXTURES) / "gallery/Sprite/Gallery" / name;
}

TEST(SpriteAtlas, FolderAndListedSpritesWithTheirSizes) {
  TempDir dir;
  dir.Copy(GalleryPicture("key.svg"), "pics/key.svg");
  dir.Copy(GalleryPicture("tile.png"), "pics/tile.png");
  // Lies in the scanned folder but is no picture, so it must not become a sprite.
  dir.Write("pics/notes.txt", "not a picture");
  // Placed outside the scanned folder, so it enters the atlas only through its own entry in the
  // list.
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
  // Two sprites come from the folder, named after their files without the extension, and two from
  // the list.
  ASSERT_EQ(atlas->sprites().size(), 4u);
  const auto key = atlas->GetSprite("key");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->sizeInPixels(), (Vec2{160, 80}));
  // Pixels divided by the atlas's 50 pixels per unit: 160 / 50 = 3.2 and 80 / 50 = 1.6.
  EXPECT_EQ(key->sizeInUnits(), (Vec2{3.2f, 1.6f}));
  EXPECT_EQ(atlas->GetSprite("tile")->sizeInPixels(), (Vec2{96, 96}));
  EXPECT_EQ(atlas->GetSprite("door_small")->sizeInPixels(), (Vec2{80, 120})) << "an SVG drawn at the size asked";
  const auto corner = atlas->GetSprite("tile_corner");
  EXPECT_EQ(corner->rect, (Rect{0, 0, 24, 24}));
  EXPECT_EQ(corner->pivot, (Vec2{0, 1}));
  // The picture tile.png is reached twice, by the folder scan and by a listed entry that cuts out
  // a part. Both sprites must point to the same texture object.
  EXPECT_EQ(corner->texture, atlas->GetSprite("tile")->texture) << "one texture per picture file";
  EXPECT_FALSE(atlas->GetSprite("notes"));
}

TEST(PictureFile, FormatComesFromTheExtensionInAnyCase) {
  // Only the last extension counts, so door.svg.bak is no SVG, and a bare png without a dot has no
  // extension at all.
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
  // This picture really exists one level above the atlas, so its entry is refused for where it
  // lies and not because the file is missing.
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
  // Five entries are bad: two paths that leave the folder, a missing file, an entry without a name
  // and one that is no object. The check allows more lines than that, but not fewer.
  EXPECT_GE(log.lines().size(), 5u);
}

TEST(SpriteAtlas, UnreadableAtlasIsNull) {
  TempDir dir;
  LogCapture log;
  SizeOnlyTextureSource textures;
  EXPECT_FALSE(LoadSpriteAtlas(dir.Write("broken.json", "{ not json"), textures));
  // Unlike the first file, this one is valid JSON. It fails because its sprites field is a number
  // instead of a list.
  EXPECT_FALSE(LoadSpriteAtlas(dir.Write("list.json", R"({"sprites": 3})"), textures));
  EXPECT_TRUE(log.Contains("broken.json"));
}

// One row of the table below. The name becomes part of the test's name, so it has to be unique and
// may hold only letters, digits and underscores.
struct FieldCase {
  const char* name;
  const char* atlas;
  const char* field;  // named in the log line
  std::size_t sprites;  // what is left: -1 for no atlas at all
};

class AtlasFields : public ::testing::TestWithParam<FieldCase> {};

// A field of the wrong type costs what it belongs to, with a log line naming the file and the
// field: a top-level one the atlas, a sprite's one that sprite.
TEST_P(AtlasFields, AWrongFieldCostsWhatItBelongsTo) {
  TempDir dir;
  dir.Copy(GalleryPicture("key.svg"), "pics/key.svg");
  const auto file = dir.Write("atlas.json", GetParam().atlas);
  LogCapture log;
  SizeOnlyTextureSource textures;
  const auto atlas = LoadSpriteAtlas(file, textures);
  // The marker for no atlas is -1 turned into the largest std::size_t, a count no real atlas
  // reaches. It is tested first, because a null atlas has no sprites to count.
  if (GetParam().sprites == static_cast<std::size_t>(-1)) {
    EXPECT_FALSE(atlas);
  } else {
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->sprites().size(), GetParam().sprites);
  }
  // Exactly one error line may name both the file and the field, so a fault reported twice fails
  // as well as one not reported.
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"atlas.json", GetParam().field}), 1) << log.All();
}

// The same value that the test body compares with, under a name that keeps the table readable.
constexpr std::size_t kNoAtlas = static_cast<std::size_t>(-1);
// The logged path leads to the smallest part at fault: an element such as rect[1] when one value
// is wrong, the whole rect when its length is. In NameNumber the bad entry comes first and the
// good one after it survives, so loading goes on past a fault. The pivot of 1e300 fits a double
// but not a float, whose largest value is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, AtlasFields,
    ::testing::Values(
        FieldCase{"PixelsPerUnitText", R"({"pixelsPerUnit": "big", "folder": "pics"})", "pixelsPerUnit", kNoAtlas},
        FieldCase{"PixelsPerUnitZero", R"({"pixelsPerUnit": 0, "folder": "pics"})", "pixelsPerUnit", kNoAtlas},
        FieldCase{"FolderNumber", R"({"folder": 3})", "folder", kNoAtlas},
        FieldCase{"SpritesObject", R"({"sprites": {"name": "key"}})", "sprites", kNoAtlas},
        FieldCase{"NameNumber", R"({"sprites": [{"name": 5, "file": "pics/key.svg"}, {"name": "k", "file": "pics/key.svg"}]})",
                  "sprites[0].name", 1},
        FieldCase{"FileList", R"({"sprites": [{"name": "k", "file": ["pics/key.svg"]}]})", "sprites[0].file", 0},
        FieldCase{"SizeText", R"({"sprites": [{"name": "k", "file": "pics/key.svg", "size": "big"}]})", "sprites[0].size", 0},
        FieldCase{"SizeHuge", R"({"sprites": [{"name": "k", "file": "pics/key.svg", "size": [100000, 100000]}]})",
                  "sprites[0].size[0]", 0},
        FieldCase{"RectElementText", R"({"sprites": [{"name": "k", "file": "pics/key.svg", "rect": [0, "x"]}]})",
                  "sprites[0].rect[1]", 0},
        FieldCase{"RectTooLong", R"({"sprites": [{"name": "k", "file": "pics/key.svg", "rect": [0, 0, 1, 1, 1]}]})",
                  "sprites[0].rect", 0},
        FieldCase{"PivotObject", R"({"sprites": [{"name": "k", "file": "pics/key.svg", "pivot": {"x": 1}}]})",
                  "sprites[0].pivot", 0},
        FieldCase{"PivotBeyondAFloat", R"({"sprites": [{"name": "k", "file": "pics/key.svg", "pivot": [1e300, 0]}]})",
                  "sprites[0].pivot[0]", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry is not printed back into the message: printing recursed once per level.
TEST(SpriteAtlas, AnEntryNestedBeyondAnyStackCostsItsSpriteOnly) {
  TempDir dir;
  constexpr int kDepth = 200000;
  // Makes a single entry out of 200000 lists, one inside the other. The JSON is valid, so it gets
  // through parsing and fails only as an entry that is not an object.
  const auto file = dir.Write("atlas.json", R"({"sprites": [)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "]}");
  LogCapture log;
  SizeOnlyTextureSource textures;
  const auto atlas = LoadSpriteAtlas(file, textures);
  ASSERT_TRUE(atlas);
  // The atlas exists but is empty, which is a different result from the null given for an
  // unreadable file.
  EXPECT_TRUE(atlas->sprites().empty());
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"atlas.json", "sprites[0]"}), 1) << log.All();
}

// Pictures are read from the atlas folder only, as every resource is read from the content root:
// a link may point within it, never out of it.
TEST(SpriteAtlas, LinksOutOfTheAtlasFolderAreRefused) {
  // A second temporary folder, so that the link targets lie outside the one holding the atlas
  // files.
  TempDir outside;
  outside.Copy(GalleryPicture("key.svg"), "secret/key.svg");
  TempDir dir;
  dir.Copy(GalleryPicture("door.svg"), "Sprite/door.svg");
  std::filesystem::create_directories(dir.path() / "Sprite/Own");
  std::filesystem::create_symlink(outside.path() / "secret/key.svg", dir.path() / "Sprite/linked.svg");
  std::filesystem::create_symlink(outside.path() / "secret/key.svg", dir.path() / "Sprite/Own/smuggled.svg");
  // This link leaves the Own folder but stays inside Sprite, where the atlas files are. It is
  // accepted below, so the boundary is the folder of the atlas file and not the one its folder
  // field names.
  std::filesystem::create_symlink(dir.path() / "Sprite/door.svg", dir.path() / "Sprite/Own/door.svg");
  std::filesystem::create_directory_symlink(outside.path() / "secret", dir.path() / "Sprite/Secret");
  SizeOnlyTextureSource textures;
  LogCapture log;

  // The path Secret/key.svg has no dots and looks as if it stayed inside. Only following the
  // linked directory shows that it leads out, so comparing the written paths would not be enough.
  const auto listed = LoadSpriteAtlas(dir.Write("Sprite/listed.json", R"({"sprites": [
      {"name": "linked", "file": "linked.svg"}, {"name": "through", "file": "Secret/key.svg"},
      {"name": "door", "file": "Own/door.svg"}]})"), textures);
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->sprites().size(), 1u);
  EXPECT_TRUE(listed->GetSprite("door")) << "a link within the folder is fine";
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"listed.json", "outside the atlas folder"}), 2) << log.All();

  // The same rule for scanned pictures: the link that leads out costs one sprite and one error
  // line, and the door beside it is still loaded.
  const auto own = LoadSpriteAtlas(dir.Write("Sprite/own.json", R"({"folder": "Own"})"), textures);
  ASSERT_TRUE(own);
  ASSERT_EQ(own->sprites().size(), 1u);
  EXPECT_TRUE(own->GetSprite("door"));
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"own.json", "smuggled.svg"}), 1) << log.All();

  // Here the scanned folder itself leads outside. That is a fault of the whole atlas, so the
  // result is null rather than an empty atlas. The capture covers all three loads, and the
  // different file names keep their counts apart.
  EXPECT_FALSE(LoadSpriteAtlas(dir.Write("Sprite/secret.json", R"({"folder": "Secret"})"), textures));
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"secret.json", "folder", "outside the atlas folder"}), 1) << log.All();
}

TEST(SpriteAtlas, FindSpriteByAtlasReferenceOrPicture) {
  Engine engine(VELMORA_TEST_FIXTURES "/gallery");
  InstallRenderModule(engine);
  // The part before the # is the atlas and the part after it the sprite's name. Without a #, as
  // with the gem below, the reference is the path of a single picture, written without its
  // extension.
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
  // A path that climbs out of the Sprite folder gives no sprite, although it stays within the
  // content root.
  EXPECT_FALSE(FindSprite(engine.resources(), "Sprite/../Scenes/Gallery"));
}

TEST(SpriteAtlas, TemplatesSetSpritesByReference) {
  TempDir dir;
  dir.Copy(GalleryPicture("key.svg"), "Sprite/Items/key.svg");
  dir.Write("Sprite/items.json", R"({"folder": "Items"})");
  dir.Write("Templates/thing.json", R"({"name": "Thing", "components": [
      {"type": "SpriteRenderer", "sprite": "Sprite/items#key", "color": "#80808080", "sortingOrder": 3,
       "material": {"floats": {"_Brightness": 0.5}}}]})");
  // The temporary folder serves as the content root, so the Sprite and Templates folders written
  // above are where the engine looks.
  Engine engine(dir.path());
  InstallRenderModule(engine);
  Node* node = engine.Instantiate("thing");
  ASSERT_NE(node, nullptr);
  auto* renderer = node->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->spriteName(), "key");
  EXPECT_EQ(renderer->sortingOrder, 3);
  // The alpha 80 is hexadecimal: 128 / 255 is about 0.502, so the comparison needs a small
  // tolerance.
  EXPECT_NEAR(renderer->color.a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Brightness"), 0.5f);
}

}  // namespace
}  // namespace velmora::platform
