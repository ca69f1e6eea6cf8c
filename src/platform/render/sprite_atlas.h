#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace velmora::platform {

class ResourceStore;

// Sprites looked up by name, loaded from an atlas file (see docs/engine/sprites.md).
class SpriteAtlas {
 public:
  // Null when the atlas has no sprite of that name.
  std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
  const std::vector<std::shared_ptr<const Sprite>>& sprites() const { return sprites_; }
  void Add(std::shared_ptr<const Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

 private:
  std::vector<std::shared_ptr<const Sprite>> sprites_;
};

// Reads an atlas file. Pictures it names are relative to the file and may not leave its folder,
// not even through a symbolic link. A sprite entry that cannot be used (a field of the wrong type,
// a picture that cannot be read) is skipped with a log line naming the file and the field, so one
// bad entry costs one sprite, not the atlas. Null (and a log line naming the field) when the file
// itself is not a valid atlas.
std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(const std::filesystem::path& file, TextureSource& textures);
// The same from the file's text, read already; `file` says where the atlas lies.
std::shared_ptr<SpriteAtlas> ReadSpriteAtlas(std::string_view text, const std::filesystem::path& file,
                                             TextureSource& textures);

// A single picture file as a sprite named after the file.
std::shared_ptr<Sprite> LoadSingleSprite(const std::filesystem::path& file, TextureSource& textures);

// Finds a sprite from a reference as content writes it: "ATLAS#NAME" (a sprite of the atlas
// resource ATLAS, such as "Sprite/items#key") or "NAME" (a picture resource, "Sprite/bt_sound_on").
// Null, with a log line, when there is none.
std::shared_ptr<const Sprite> FindSprite(ResourceStore& resources, std::string_view reference);

}  // namespace velmora::platform
