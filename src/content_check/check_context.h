#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_check/code_names.h"
#include "content_check/content_files.h"
#include "content_check/content_report.h"
#include "content_check/content_tables.h"
#include "content_check/pictures.h"

namespace velmora::platform {
class ResourceStore;
}

namespace velmora::content_check {

// The content root as the checks see it: its tables, its template and scene files as written
// and its pictures.
struct ContentModel {
  platform::ResourceStore& resources;
  ContentTables tables;
  std::vector<ContentFile> files;
  PictureLibrary pictures;

  // The file of a template ("Templates/spare001") or scene; null when there is none.
  const ContentFile* File(std::string_view resource) const;
  // The root of "Templates/<id>", when that template is there and is JSON.
  const FileNode* TemplateRoot(std::string_view id) const;
};

// What the content and the code name, gathered while checking, to tell what nothing uses.
struct Uses {
  std::set<std::string> pictures;
  std::set<std::string> templates;   // resource names, "Templates/ui/Curtain"
  std::set<std::string> sounds;      // "Audio/SE/se_key1"
  std::set<std::string> animations;  // "Animations/CurtainOpen"
  std::map<Family, std::set<std::string>> rows;

  // Records `id` as a named row when it has the form of a family's id.
  void Row(std::string_view id);
};

// What every check works with.
struct CheckContext {
  const ContentModel& content;
  const CodeNames& code;
  ContentReport& report;
  Uses& uses;
};

// The main view a view belongs to: itself, or for a close-up view ("bg_game01_01a") its parent.
std::string RoomOf(const ContentTables& tables, std::string_view viewId);

// The main view a room template is for: "bg_game01_01" for Templates/bg_game01_01 when Text/rooms
// has that main view; empty for any other file.
std::string RoomOfTemplate(const ContentTables& tables, const ContentFile& file);

// The picture a node shows: the name of the sprite of its SpriteRenderer or UiImage, or empty.
std::string PictureOf(const FileNode& node);

}  // namespace velmora::content_check
