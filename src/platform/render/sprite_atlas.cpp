/*
 * Builds sprite atlases from JSON text and finds sprites in them by name. A load runs from
 * LoadSpriteAtlas through ReadSpriteAtlas to one AtlasReader, which takes the pictures of the
 * optional folder first and then the listed entries. SpriteAtlas::GetSprite returns the first
 * match, so a folder picture wins over a listed sprite of the same name. Each picture path is
 * checked twice, as text by IsSafeRelative and then with links followed by Reachable, before
 * TextureFor loads it. FindSprite sits on top and resolves references through the ResourceStore.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/asset_json.h"
#include "platform/render/picture_file.h"
#include "platform/resources/inside_folder.h"
#include "platform/resources/resource_store.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

// Equal to Sprite's own default, so a picture has the same world size through LoadSingleSprite as
// through an atlas that gives no pixelsPerUnit.
constexpr float kDefaultPixelsPerUnit = 100.0f;
// SVG pictures are drawn at the size asked: a size beyond any screen would only cost memory.
constexpr float kLargestDrawnSize = 8192.0f;

bool IsPicture(const std::filesystem::path& p) { return PictureFormatOf(p) != PictureFormat::Unknown; }

// Only plain relative paths below the atlas folder.
bool IsSafeRelative(const std::string& path) {
  // A backslash separates folders on some platforms only, and a zero byte would end the path early
  // in a system call, so neither may appear anywhere.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return false;
  }
  // Whole parts are compared, so "a/../b" is refused while a file called "a..b" passes.
  for (const auto& part : std::filesystem::path(path)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

// Holds the state of one atlas read: the folder paths, the scale and the textures loaded so far.
// Make a new one for each file; the TextureSource is held by reference and must outlive it.
class AtlasReader {
 public:
  AtlasReader(const std::filesystem::path& file, TextureSource& textures)
      : file_(file), folder_(file.parent_path()), realFolder_(CanonicalFolder(folder_)), json_("sprite atlas", file),
        textures_(textures) {}

  std::shared_ptr<SpriteAtlas> Read(std::string_view text) {
    const std::optional<json> doc = json_.Parse(text);
    if (!doc) return nullptr;
    std::string folder;
    // The scale must be known before any sprite is made, because Add copies it into each one. Its
    // lower bound stays above zero since Sprite::sizeInUnits divides by it.
    if (!json_.Number(*doc, "pixelsPerUnit", "", pixelsPerUnit_, 1.0e-3f, AssetJson::kLargest) ||
        !json_.String(*doc, "folder", "", folder)) {
      return nullptr;
    }
    const auto sprites = doc->find("sprites");
    if (sprites != doc->end() && !sprites->is_array()) {
      json_.Problem("sprites", "must be a list");
      return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // A missing "folder" is fine, but one that is given and refused makes the whole atlas null,
    // unlike a bad entry in "sprites".
    if (doc->contains("folder") && !ReadFolder(folder, *atlas)) return nullptr;
    if (sprites != doc->end()) {
      for (std::size_t i = 0; i < sprites->size(); ++i) ReadEntry((*sprites)[i], "sprites[" + std::to_string(i) + "]", *atlas);
    }
    return atlas;
  }

 private:
  // A picture the atlas may use: one that, links followed, stays inside the atlas folder.
  bool Reachable(const std::filesystem::path& picture, std::string_view field) const {
    if (LiesInside(picture, realFolder_)) return true;
    return json_.Problem(field, "leads outside the atlas folder: " + picture.string());
  }

  // False only when the folder is refused for where it lies. One that cannot be listed is logged
  // and adds no sprites, and the listed entries are still read. Subfolders are not searched.
  bool ReadFolder(const std::string& name, SpriteAtlas& atlas) {
    if (!IsSafeRelative(name)) return json_.Problem("folder", "must be a relative path inside the atlas folder");
    const std::filesystem::path folder = folder_ / name;
    std::error_code ec;
    // Existence is tested first so that a missing folder is reported below as one that cannot be
    // listed, not as one that leads outside.
    if (std::filesystem::exists(folder, ec) && !Reachable(folder, "folder")) return false;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
      std::error_code ignored;
      if (item.is_regular_file(ignored) && IsPicture(item.path())) files.push_back(item.path());
    }
    if (ec) json_.Problem("folder", "cannot be listed: " + name);
    // Directory order is unspecified. Sorting keeps the sprite order stable and settles equal
    // stems: "key.png" comes before "key.svg", so GetSprite("key") gives the PNG.
    std::sort(files.begin(), files.end());
    for (const auto& picture : files) {
      // is_regular_file follows links, so a link in the folder may still point elsewhere; that
      // skips this picture alone.
      if (!Reachable(picture, "folder")) continue;
      auto texture = TextureFor(picture, 0, 0);
      if (!texture) continue;
      Add(atlas, picture.stem().string(), texture,
          {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
    }
    return true;
  }

  // One listed sprite; any field that cannot be used costs this sprite only.
  void ReadEntry(const json& entry, const std::string& field, SpriteAtlas& atlas) {
    if (!entry.is_object()) {
      json_.Problem(field, "must be an object with a \"name\" and a \"file\"");
      return;
    }
    std::string name;
    std::string picture;
    // Zero for both means the picture's own size, as TextureSource::Load takes it.
    float size[2] = {0, 0};
    // The picture's own width and height where the rect leaves them out.
    float rect[4] = {0, 0, std::nanf(""), std::nanf("")};
    float pivot[2] = {0.5f, 0.5f};
    // All fields are read before the picture is loaded, so an entry with a bad field costs no
    // decoding.
    if (!json_.String(entry, "name", field, name) || !json_.String(entry, "file", field, picture) ||
        !json_.Numbers(entry, "size", field, size, 0.0f, kLargestDrawnSize) ||
        !json_.Numbers(entry, "rect", field, rect, -AssetJson::kLargest, AssetJson::kLargest) ||
        !json_.Numbers(entry, "pivot", field, pivot, -AssetJson::kLargest, AssetJson::kLargest)) {
      return;
    }
    if (name.empty()) {
      json_.Problem(AssetJson::FieldName(field, "name"), "must be given");
      return;
    }
    if (!IsSafeRelative(picture)) {
      json_.Problem(AssetJson::FieldName(field, "file"), "must be a relative path inside the atlas folder");
      return;
    }
    const std::filesystem::path path = folder_ / picture;
    std::error_code ec;
    // A missing file passes on to the load, whose error text then says what went wrong.
    if (std::filesystem::exists(path, ec) && !Reachable(path, AssetJson::FieldName(field, "file"))) return;
    auto texture = TextureFor(path, static_cast<int>(size[0]), static_cast<int>(size[1]));
    if (!texture) return;
    // The size is known only after the load, so the gaps in the rect are filled here.
    if (std::isnan(rect[2])) rect[2] = static_cast<float>(texture->width());
    if (std::isnan(rect[3])) rect[3] = static_cast<float>(texture->height());
    Add(atlas, name, texture, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]});
  }

  // Loads a picture at most once per size. The size is part of the key, as in "a.svg@64x64",
  // because an SVG drawn at two sizes makes two textures.
  std::shared_ptr<Texture> TextureFor(const std::filesystem::path& picture, int w, int h) {
    const std::string key = picture.string() + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    std::string error;
    auto texture = textures_.Load(picture, w, h, &error);
    if (!texture) LogError("sprite atlas " + file_.string() + ": " + error);
    // A failed load is kept as null too, so later entries naming the same picture neither try
    // again nor repeat the log line.
    loaded_[key] = texture;
    return texture;
  }

  void Add(SpriteAtlas& atlas, std::string name, std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit_;
    // From here on the sprite is shared as const; set every field before this call.
    atlas.Add(std::move(sprite));
  }

  std::filesystem::path file_;
  std::filesystem::path folder_;
  // Initialised from folder_, so it must stay declared after it.
  std::filesystem::path realFolder_;
  AssetJson json_;
  TextureSource& textures_;
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  // Goes away with the reader; the sprites keep their textures alive through their own shared
  // pointers.
  std::map<std::string, std::shared_ptr<Texture>> loaded_;
};

}  // namespace

// Searches in the order of adding, so a later sprite with a name already taken is never found
// here.
std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const auto& sprite : sprites_) {
    if (sprite->name == name) return sprite;
  }
  return nullptr;
}

std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(const std::filesystem::path& file, TextureSource& textures) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    LogError("sprite atlas " + file.string() + ": cannot be read");
    return nullptr;
  }
  return ReadSpriteAtlas(*text, file, textures);
}

std::shared_ptr<SpriteAtlas> ReadSpriteAtlas(std::string_view text, const std::filesystem::path& file,
                                             TextureSource& textures) {
  return AtlasReader(file, textures).Read(text);
}

// Covers the whole picture and leaves the pivot and pixelsPerUnit at Sprite's defaults: the centre
// and 100.
std::shared_ptr<Sprite> LoadSingleSprite(const std::filesystem::path& file, TextureSource& textures) {
  std::string error;
  auto texture = textures.Load(file, 0, 0, &error);
  if (!texture) {
    LogError("sprite " + file.string() + ": " + error);
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = file.stem().string();
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return sprite;
}

// Splits at the first '#': in "Sprite/items#key" it is at index 12, giving the resource
// "Sprite/items" and the sprite "key". A sprite name may therefore hold a further '#', but a
// resource name may not.
std::shared_ptr<const Sprite> FindSprite(ResourceStore& resources, std::string_view reference) {
  const size_t hash = reference.find('#');
  if (hash == std::string_view::npos) return resources.Load<Sprite>(reference);
  auto atlas = resources.Load<SpriteAtlas>(reference.substr(0, hash));
  if (!atlas) return nullptr;
  auto sprite = atlas->GetSprite(reference.substr(hash + 1));
  if (!sprite) LogWarning("sprite atlas " + std::string(reference.substr(0, hash)) + " has no sprite \"" + std::string(reference.substr(hash + 1)) + "\"");
  return sprite;
}

}  // namespace velmora::platform
