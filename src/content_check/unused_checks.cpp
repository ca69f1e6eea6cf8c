/*
 * Compares what exists with what the other checks recorded in ctx.uses and reports the rest as
 * unused. Those records must be complete by then: run earlier, it would list things that are in
 * use. Pictures, templates and table rows are compared directly, while sounds, music and clips go
 * through one shared helper.
 */
#include "content_check/unused_checks.h"

#include <vector>

#include "content_check/code_checks.h"
#include "frontend/bgm_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/resources/resource_store.h"

namespace velmora::content_check {
namespace {

void UnusedResources(CheckContext& ctx, const std::string& folder, const std::vector<std::string>& extensions,
                     const std::set<std::string>& used, const char* what) {
  for (const std::string& name : ctx.content.resources.List(folder, extensions)) {
    // The folder is put back in front of the listed name, because uses are recorded as whole
    // resource names: "door_open" in "Animations" is looked up as "Animations/door_open".
    if (used.count(folder + "/" + name) == 0) ctx.report.Unused(folder, name, what);
  }
}

}  // namespace

void ReportUnused(CheckContext& ctx) {
  for (const std::string& picture : ctx.content.pictures.all()) {
    if (ctx.uses.pictures.count(picture) == 0) {
      ctx.report.Unused(PictureFile(picture), SplitPictureReference(picture).name,
                        "no template or code shows this picture");
    }
  }
  for (const ContentFile& file : ctx.content.files) {
    // Scenes are left out, and a template without roots has no node path to report.
    if (!file.scene && !file.roots.empty() && ctx.uses.templates.count(file.resource) == 0) {
      ctx.report.Unused(file.file, file.roots.front().path, "nothing builds this template");
    }
  }
  const std::vector<std::string> sounds(std::begin(platform::SoundSource::kExtensions),
                                        std::end(platform::SoundSource::kExtensions));
  UnusedResources(ctx, SoundEffectFolder(), sounds, ctx.uses.sounds, "nothing plays this sound");
  UnusedResources(ctx, BgmManager::kFolder, sounds, ctx.uses.sounds, "nothing plays this music");
  UnusedResources(ctx, "Animations", {".json"}, ctx.uses.animations, "no animator has this clip");
  for (const Family family : kFamilies) {
    const std::set<std::string>& named = ctx.uses.rows[family];
    for (const std::string& id : ctx.content.tables.Ids(family)) {
      if (named.count(id) == 0) ctx.report.Unused(TableFile(family), id, "nothing names this row");
    }
  }
}

}  // namespace velmora::content_check
