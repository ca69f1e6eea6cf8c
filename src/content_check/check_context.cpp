/*
 * Lookups shared by the checks, from resource names and view ids to files, nodes and rooms. A miss
 * gives null or an empty string, which callers test for; RoomOf instead hands back an id it has no
 * row for.
 */
#include "content_check/check_context.h"

#include <algorithm>

namespace velmora::content_check {

const ContentFile* ContentModel::File(std::string_view resource) const {
  // The first match wins, and the pointer stays valid only while `files` is not changed.
  const auto it =
      std::find_if(files.begin(), files.end(), [&](const ContentFile& f) { return f.resource == resource; });
  return it == files.end() ? nullptr : &*it;
}

const FileNode* ContentModel::TemplateRoot(std::string_view id) const {
  const ContentFile* file = File("Templates/" + std::string(id));
  return file && !file->scene && !file->roots.empty() ? &file->roots.front() : nullptr;
}

void Uses::Row(std::string_view id) {
  // An id that fits no family is dropped silently.
  if (const auto family = FamilyOfId(id)) rows[*family].emplace(id);
}

// With a close-up row, "bg_game01_01a" gives "bg_game01_01"; a main view keeps its id whole.
std::string RoomOf(const ContentTables& tables, std::string_view viewId) {
  const RoomItem* view = tables.Room(viewId);
  // The controller finds a close-up view in the room of its id without the last character.
  if (view && view->subRoomFlag && !viewId.empty()) viewId.remove_suffix(1);
  return std::string(viewId);
}

std::string RoomOfTemplate(const ContentTables& tables, const ContentFile& file) {
  constexpr std::string_view kPrefix = "Templates/";
  if (file.scene || !file.resource.starts_with(kPrefix)) return {};
  const RoomItem* room = tables.Room(std::string_view(file.resource).substr(kPrefix.size()));
  // The template of a close-up view also gives an empty string.
  return room && !room->subRoomFlag ? room->roomId : std::string();
}

std::string PictureOf(const FileNode& node) {
  // A SpriteRenderer decides even when its sprite is empty; UiImage counts only on a node without
  // one.
  for (const char* type : {"SpriteRenderer", "UiImage"}) {
    if (const FileComponent* component = node.Component(type)) {
      return SplitPictureReference(component->String("sprite")).name;
    }
  }
  return {};
}

}  // namespace velmora::content_check
