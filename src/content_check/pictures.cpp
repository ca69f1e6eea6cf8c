/*
 * Loads the atlases and single pictures of the Sprite folder, passes the loader's captured
 * complaints to the report and keeps the references of what loaded. Lookups try that set first and
 * then ask the engine, so the resource store must outlive the library. The split functions turn a
 * reference back into the file and name that report lines show.
 */
#include "content_check/pictures.h"

#include "content_check/content_report.h"
#include "content_check/log_capture.h"
#include "platform/render/sprite_atlas.h"
#include "platform/resources/resource_store.h"

namespace velmora::content_check {
namespace {

constexpr std::string_view kSpriteFolder = "Sprite";

// A loader's complaint with the content root left out of its paths, as every line names files.
std::string WithinRoot(std::string complaint, const std::string& root) {
  for (size_t at = complaint.find(root); at != std::string::npos; at = complaint.find(root, at)) {
    complaint.erase(at, root.size());
  }
  return complaint;
}

}  // namespace

// With no "#", the name is what follows the last slash, or the whole reference:
// "Sprite/bt_sound_on" gives {"", "bt_sound_on"}.
PictureName SplitPictureReference(std::string_view reference) {
  const size_t hash = reference.find('#');
  if (hash == std::string_view::npos) {
    const size_t slash = reference.rfind('/');
    return {"", std::string(slash == std::string_view::npos ? reference : reference.substr(slash + 1))};
  }
  return {std::string(reference.substr(0, hash)), std::string(reference.substr(hash + 1))};
}

// "Sprite/parts#bg_item01" gives "Sprite/parts.json", while "Sprite/bt_sound_on" comes back
// unchanged, without an extension.
std::string PictureFile(std::string_view reference) {
  const PictureName name = SplitPictureReference(reference);
  return name.atlas.empty() ? std::string(reference) : name.atlas + ".json";
}

PictureLibrary::PictureLibrary(platform::ResourceStore& resources, ContentReport& report) : resources_(resources) {
  LogCapture complaints;
  const std::string root = (resources.root() / "").string();
  for (const std::string& atlasName : resources.List(kSpriteFolder, {".json"})) {
    const std::string atlasResource = std::string(kSpriteFolder) + "/" + atlasName;
    const auto atlas = resources.Load<platform::SpriteAtlas>(atlasResource);
    // Taken after each load, so a complaint is filed under its own atlas, and before the null
    // check, so a failed atlas still gets its reasons reported.
    for (const std::string& complaint : complaints.Take())
      report.Problem(atlasResource + ".json", atlasName, WithinRoot(complaint, root));
    if (!atlas) continue;
    for (const auto& sprite : atlas->sprites()) all_.insert(atlasResource + "#" + sprite->name);
  }
  for (const std::string& pictureName : resources.List(kSpriteFolder, {".png", ".svg"})) {
    const std::string picture = std::string(kSpriteFolder) + "/" + pictureName;
    if (resources.Load<platform::Sprite>(picture)) all_.insert(picture);
    for (const std::string& complaint : complaints.Take())
      report.Problem(picture, pictureName, WithinRoot(complaint, root));
  }
}

bool PictureLibrary::Has(std::string_view reference) const {
  if (all_.count(std::string(reference)) != 0) return true;
  // An atlas or picture outside Sprite/ itself: ask the engine, quietly.
  LogCapture quiet;
  return platform::FindSprite(resources_, reference) != nullptr;
}

}  // namespace velmora::content_check
