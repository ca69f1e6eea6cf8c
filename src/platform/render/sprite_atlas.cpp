#include "platform/render/sprite_atlas.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/picture_file.h"
#include "platform/resources/resource_store.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

bool IsPicture(const std::filesystem::path& p) { return PictureFormatOf(p) != PictureFormat::Unknown; }

// Only plain relative paths below the atlas folder.
bool IsSafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(path)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

float NumberAt(const json& array, size_t i, float fallback) {
  return array.is_array() && i < array.size() && array[i].is_number() ? array[i].get<float>() : fallback;
}

class AtlasReader {
 public:
  AtlasReader(const std::filesystem::path& file, TextureSource& textures)
      : file_(file), folder_(file.parent_path()), textures_(textures) {}

  std::shared_ptr<SpriteAtlas> Read() {
    std::ifstream in(file_);
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      LogError("sprite atlas " + file_.string() + ": not a JSON object");
      return nullptr;
    }
    pixelsPerUnit_ = doc.value("pixelsPerUnit", 100.0f);
    if (!(pixelsPerUnit_ > 0.0f)) pixelsPerUnit_ = 100.0f;
    auto atlas = std::make_shared<SpriteAtlas>();
    if (doc.contains("folder")) ReadFolder(doc["folder"], *atlas);
    if (doc.contains("sprites")) {
      if (!doc["sprites"].is_array()) {
        LogError("sprite atlas " + file_.string() + ": \"sprites\" must be a list");
        return nullptr;
      }
      for (const json& entry : doc["sprites"]) ReadEntry(entry, *atlas);
    }
    return atlas;
  }

 private:
  void ReadFolder(const json& value, SpriteAtlas& atlas) {
    if (!value.is_string() || !IsSafeRelative(value.get<std::string>())) {
      LogError("sprite atlas " + file_.string() + ": \"folder\" must be a relative path inside the atlas folder");
      return;
    }
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder_ / value.get<std::string>(), ec)) {
      if (item.is_regular_file() && IsPicture(item.path())) files.push_back(item.path());
    }
    if (ec) LogError("sprite atlas " + file_.string() + ": cannot list " + value.get<std::string>());
    std::sort(files.begin(), files.end());
    for (const auto& picture : files) {
      auto texture = TextureFor(picture, 0, 0);
      if (!texture) continue;
      Add(atlas, picture.stem().string(), texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
    }
  }

  void ReadEntry(const json& entry, SpriteAtlas& atlas) {
    const std::string name = entry.is_object() ? entry.value("name", std::string()) : std::string();
    const std::string picture = entry.is_object() ? entry.value("file", std::string()) : std::string();
    if (name.empty() || !IsSafeRelative(picture)) {
      LogError("sprite atlas " + file_.string() + ": every sprite needs a \"name\" and a relative \"file\" inside the atlas folder (entry " + entry.dump() + ")");
      return;
    }
    const json size = entry.value("size", json());
    auto texture = TextureFor(folder_ / picture, static_cast<int>(NumberAt(size, 0, 0)), static_cast<int>(NumberAt(size, 1, 0)));
    if (!texture) return;
    const json rect = entry.value("rect", json());
    Rect r{NumberAt(rect, 0, 0), NumberAt(rect, 1, 0), NumberAt(rect, 2, static_cast<float>(texture->width())),
           NumberAt(rect, 3, static_cast<float>(texture->height()))};
    const json pivot = entry.value("pivot", json());
    Add(atlas, name, texture, r, {NumberAt(pivot, 0, 0.5f), NumberAt(pivot, 1, 0.5f)});
  }

  std::shared_ptr<Texture> TextureFor(const std::filesystem::path& picture, int w, int h) {
    const std::string key = picture.string() + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    std::string error;
    auto texture = textures_.Load(picture, w, h, &error);
    if (!texture) LogError("sprite atlas " + file_.string() + ": " + error);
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
    atlas.Add(std::move(sprite));
  }

  std::filesystem::path file_;
  std::filesystem::path folder_;
  TextureSource& textures_;
  float pixelsPerUnit_ = 100.0f;
  std::map<std::string, std::shared_ptr<Texture>> loaded_;
};

}  // namespace

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const auto& sprite : sprites_) {
    if (sprite->name == name) return sprite;
  }
  return nullptr;
}

std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(const std::filesystem::path& file, TextureSource& textures) {
  return AtlasReader(file, textures).Read();
}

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
