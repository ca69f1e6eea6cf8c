#pragma once

#include <set>
#include <string>
#include <string_view>

namespace velmora::platform {
class ResourceStore;
}

namespace velmora::content_check {

struct ContentReport;

// The pictures of a content root, by the references content writes ("Sprite/parts#bg_item01",
// "Sprite/bt_sound_on"): every sprite of the atlases Sprite/*.json and every single picture
// Sprite/*.png or *.svg.
class PictureLibrary {
 public:
  // Loads them all. An atlas that does not load and every complaint of the loader (a picture
  // that cannot be read costs its sprite) is a problem of the atlas's file.
  PictureLibrary(platform::ResourceStore& resources, ContentReport& report);

  // True when the engine finds the picture.
  bool Has(std::string_view reference) const;
  const std::set<std::string>& all() const { return all_; }

 private:
  platform::ResourceStore& resources_;
  std::set<std::string> all_;
};

// A reference split at its "#": {"Sprite/parts", "bg_item01"}; a single picture has no atlas.
struct PictureName {
  std::string atlas;
  std::string name;
};
PictureName SplitPictureReference(std::string_view reference);

// The file a line names for a picture: its atlas file, or the picture's own resource.
std::string PictureFile(std::string_view reference);

}  // namespace velmora::content_check
