// References the content makes outside the touch rules: ids in picture names, the clips of
// animators and sound sources, and the ids the tables name in one another.
#include "content_check/reference_checks.h"

#include <regex>

#include "platform/audio/sound_source.h"
#include "platform/render/animation_clip.h"
#include "platform/resources/resource_store.h"

namespace velmora::content_check {
namespace {

// The id a picture name starts with ("object013a" -> "object013", "item033_arm" -> "item033",
// "bg_game01_01a" -> the close-up view's own id), or empty.
std::string IdAtStart(const std::string& pictureName) {
  // Only the views keep a trailing letter, as it is part of their id: "bg_game01_01a" stays whole,
  // while "object013a" gives "object013". The pattern is static, so it is compiled once and not
  // for each picture.
  static const std::regex id("^(bg_game[0-9]{2}_[0-9]{2}[a-z]?|(item|object|spare|gimmick|story)[0-9]{3})");
  std::smatch match;
  return std::regex_search(pictureName, match, id) ? match[1].str() : std::string();
}

// The last part of a clip's resource name, which an animator plays it by.
std::string ClipName(const std::string& resource) { return resource.substr(resource.rfind('/') + 1); }

void CheckPictureIds(CheckContext& ctx, const ContentFile& file, const FileNode& node) {
  for (const FileComponent& component : node.components) {
    const std::string picture = SplitPictureReference(component.String("sprite")).name;
    const std::string id = IdAtStart(picture);
    if (id.empty()) continue;
    ctx.uses.Row(id);
    // Dereferenced unchecked: every form the pattern in IdAtStart accepts must have a family in
    // FamilyOfId, so a new prefix has to be known to both.
    const Family family = *FamilyOfId(id);
    if (!ctx.content.tables.Has(family, id)) {
      ctx.report.Problem(file.file, node.path,
                         "the picture \"" + picture + "\" names \"" + id + "\", which has no row in " +
                             std::string(TableFile(family)));
    }
  }
}

void CheckAnimator(CheckContext& ctx, const ContentFile& file, const FileNode& node, std::set<std::string>& played) {
  const FileComponent* animator = node.Component("Animator");
  if (!animator) return;
  // These are this animator's own clips, against which playOnStart is checked; played gathers
  // those of every animator for CheckContentReferences.
  std::set<std::string> names;
  const auto clips = animator->fields.find("clips");
  if (clips != animator->fields.end() && clips->is_array()) {
    for (const nlohmann::json& clip : *clips) {
      if (!clip.is_string()) continue;
      const std::string resource = clip.get<std::string>();
      ctx.uses.animations.insert(resource);
      // Recorded before the clip is loaded: a clip that is missing gets its own line below,
      // without a second one saying that playOnStart is none of the clips.
      names.insert(ClipName(resource));
      played.insert(ClipName(resource));
      if (!ctx.content.resources.Load<platform::AnimationClip>(resource)) {
        ctx.report.Problem(file.file, node.path, "field \"Animator.clips\": no animation clip \"" + resource + "\"");
      }
    }
  }
  const std::string onStart = animator->String("playOnStart");
  // An empty playOnStart is accepted, with or without clips. A set one is compared by short name,
  // so "door_open" matches the clip "Animations/door_open".
  if (!onStart.empty() && names.count(onStart) == 0) {
    ctx.report.Problem(file.file, node.path,
                       "field \"Animator.playOnStart\": \"" + onStart + "\" is none of its clips");
  }
}

void CheckSoundSource(CheckContext& ctx, const ContentFile& file, const FileNode& node) {
  const FileComponent* source = node.Component("SoundSource");
  const std::string clip = source ? source->String("clip") : std::string();
  // A node without a sound source and a source with an empty clip both end here, neither being a
  // reference.
  if (clip.empty()) return;
  ctx.uses.sounds.insert(clip);
  const std::vector<std::string> extensions(std::begin(platform::SoundSource::kExtensions),
                                            std::end(platform::SoundSource::kExtensions));
  if (!ctx.content.resources.Resolve(clip, extensions)) {
    ctx.report.Problem(file.file, node.path, "field \"SoundSource.clip\": no sound \"" + clip + "\" (.ogg or .wav)");
  }
}

// An empty id means no reference and is passed over. Any other is recorded as named even when its
// row is missing; the record is what ReportUnused compares the rows with.
void NeedRow(CheckContext& ctx, Family family, const std::string& id, std::string_view file, const std::string& node,
             const std::string& role) {
  if (id.empty()) return;
  ctx.uses.Row(id);
  if (!ctx.content.tables.Has(family, id)) {
    ctx.report.Problem(file, node, role + " \"" + id + "\" has no row in " + std::string(TableFile(family)));
  }
}

}  // namespace

void CheckContentReferences(CheckContext& ctx) {
  // Filled by CheckAnimator over all the files. The code's clips can be compared only after that
  // loop, since any file may hold the animator that has them.
  std::set<std::string> animatedClips;
  for (const ContentFile& file : ctx.content.files) {
    ForEachNode(file, [&](const FileNode& node) {
      CheckPictureIds(ctx, file, node);
      CheckAnimator(ctx, file, node, animatedClips);
      CheckSoundSource(ctx, file, node);
      if (!node.nestedTemplate.empty()) ctx.uses.templates.insert(node.nestedTemplate);
      for (const std::string& built : node.componentTemplates) {
        // Counts as used, so ReportUnused does not list it. The lookup takes the name without its
        // folder, which is cut off by length alone: the name must begin with "Templates/".
        ctx.uses.templates.insert(built);
        if (!ctx.content.TemplateRoot(built.substr(std::string_view("Templates/").size()))) {
          ctx.report.Problem(file.file, node.path, "no template \"" + built + "\": a component builds it");
        }
      }
    });
  }
  for (const std::string& clip : ctx.code.animations) {
    if (animatedClips.count(clip) == 0) {
      ctx.report.Problem("Animations", clip, "no animator of the content has this clip; the code plays it");
    }
  }
}

void CheckTableReferences(CheckContext& ctx) {
  const ContentTables& tables = ctx.content.tables;
  for (const KeyItem& item : tables.items) {
    // Both lists are optional and treated alike, so the loop takes pointers to them, and comparing
    // the address tells which role to name. In the inner loop the first star follows the pointer
    // and the second opens the optional, which the check before it has shown to be filled.
    for (const auto* list : {&item.keySynthesisItemIdList, &item.keyMaterialItemIdList}) {
      if (!list->has_value()) continue;
      const char* role = list == &item.keySynthesisItemIdList ? "its product" : "its material";
      for (const std::string& id : **list) NeedRow(ctx, Family::Item, id, "Text/items.txt", item.keyId, role);
    }
  }
  for (const ObjectItem& object : tables.objects) {
    NeedRow(ctx, Family::Object, object.objectRelationalId, "Text/objects.txt", object.objectId, "its changed object");
  }
  for (const RoomItem& room : tables.rooms) {
    NeedRow(ctx, Family::View, room.leftRoomId, "Text/rooms.txt", room.roomId, "its left move");
    NeedRow(ctx, Family::View, room.backRoomId, "Text/rooms.txt", room.roomId, "its back move");
    NeedRow(ctx, Family::View, room.rightRoomId, "Text/rooms.txt", room.roomId, "its right move");
  }
}

}  // namespace velmora::content_check
