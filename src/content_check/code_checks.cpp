// What the code looks up in the content: a row for every id it names, a room template with its
// view nodes for every view, a template for every item, close-up popup and puzzle, and the sounds
// and music it plays.
#include "content_check/code_checks.h"

#include <utility>
#include <vector>

#include "frontend/bgm_manager.h"
#include "frontend/se_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/resources/resource_store.h"

namespace velmora::content_check {
namespace {

// Looks up each id in the family's table and reports the ones without a row.
void NeedCodeRows(CheckContext& ctx, Family family, const std::set<std::string>& ids) {
  for (const std::string& id : ids) {
    // Recorded before the lookup, so an id counts as used even when its row is missing. The family
    // is known here, so the id need not have the form that Uses::Row asks for.
    ctx.uses.rows[family].insert(id);
    if (!ctx.content.tables.Has(family, id)) {
      ctx.report.Problem(TableFile(family), id, "no row; the code names this " + std::string(FamilyNoun(family)));
    }
  }
}

// Looks through the components of the visited nodes, whatever their type, for a "sprite" equal to
// the whole reference, atlas part included. The background may thus sit on a node below the view's
// own.
bool ShowsPicture(const FileNode& node, const std::string& reference) {
  bool shows = false;
  ForEachNode(node, [&](const FileNode& each) {
    for (const FileComponent& component : each.components) shows = shows || component.String("sprite") == reference;
  });
  return shows;
}

// A view is a node named after it at the top of its room's template, showing its background.
void CheckView(CheckContext& ctx, const RoomItem& view) {
  // A close-up view is looked for in its parent's template: "bg_game01_01a" leads to
  // Templates/bg_game01_01.json.
  const std::string room = RoomOf(ctx.content.tables, view.roomId);
  const std::string file = "Templates/" + room + ".json";
  const char* kind = view.subRoomFlag ? "close-up view" : "main view";
  const FileNode* root = ctx.content.TemplateRoot(room);
  // A room without a template is pending work, not a problem. Each of its views gets an entry of
  // its own: "bg_game01_01" for the main view, "bg_game01_01/bg_game01_01a" for a close-up.
  if (!root) {
    const std::string node = view.subRoomFlag ? room + "/" + view.roomId : room;
    ctx.report.Pending(file, node, std::string("not built yet: a ") + kind + " of Text/rooms");
    return;
  }
  // Only the main view marks the room's template as used; a close-up whose main view has no row
  // does not.
  if (!view.subRoomFlag) ctx.uses.templates.insert("Templates/" + room);
  // The main view needs a child node too, named like the room; the template's root does not stand
  // in for it.
  const FileNode* viewNode = root->Child(view.roomId);
  if (!viewNode) {
    ctx.report.Problem(file, root->path, std::string("no ") + kind + " node \"" + view.roomId + "\" (Text/rooms)");
    return;
  }
  // Pictures are named as atlas, "#", picture, and a background carries the id of its view, so a
  // close-up needs its own and not its room's.
  const std::string background = ctx.code.backgroundAtlas + "#" + view.roomId;
  if (!ShowsPicture(*viewNode, background)) {
    ctx.report.Problem(file, viewNode->path, "the view shows no background \"" + background + "\"");
  }
}

// The popups the controller builds from "Templates/<id>" of a table's rows.
template <class Record, class Member>
void NeedTemplates(CheckContext& ctx, const std::vector<Record>& rows, Member id, const char* what) {
  // `id` is a pointer to the record's id field, which lets one loop serve tables whose id fields
  // have different names. A missing template is pending here, because the row may be written
  // before its popup is built.
  for (const Record& row : rows) {
    const std::string& name = row.*id;
    if (ctx.content.TemplateRoot(name)) {
      ctx.uses.templates.insert("Templates/" + name);
    } else {
      ctx.report.Pending("Templates/" + name + ".json", name, std::string("not built yet: ") + what);
    }
  }
}

void NeedSounds(CheckContext& ctx, const std::string& folder, const std::set<std::string>& names, const char* what) {
  // Resolve gets the extensions the sound source itself declares, so the check follows that list
  // when it changes.
  const std::vector<std::string> extensions(std::begin(platform::SoundSource::kExtensions),
                                            std::end(platform::SoundSource::kExtensions));
  for (const std::string& name : names) {
    const std::string resource = folder + "/" + name;
    // The name is kept without an extension and recorded even when no file is found.
    ctx.uses.sounds.insert(resource);
    if (!ctx.content.resources.Resolve(resource, extensions)) {
      ctx.report.Problem(folder, name, std::string("no sound (.ogg or .wav); the code plays it as ") + what);
    }
  }
}

// Every line of a story the code tells is written in both languages.
void CheckStoryLines(CheckContext& ctx, const std::set<std::string>& stories) {
  // Goes through the lines, not the stories, so a story without any line passes here; NeedCodeRows
  // reports its missing row. A line empty in both languages gives two problems.
  for (const StoryItem& line : ctx.content.tables.stories) {
    if (stories.count(line.storyId) == 0) continue;
    for (const auto& [text, language] :
         {std::pair{&line.storyDescriptionJP, "Japanese"}, {&line.storyDescriptionEN, "English"}}) {
      if (text->empty()) {
        ctx.report.Problem("Text/stories.txt", line.storyId,
                           "page " + std::to_string(line.storyPage) + " has a line without its " + language + " text");
      }
    }
  }
}

}  // namespace

std::string SoundEffectFolder() {
  // NeedSounds puts its own slash between folder and name, so the last character of the constant
  // is cut off: "Audio/SE/" would become "Audio/SE". BgmManager::kFolder is passed on uncut.
  const std::string folder = SeManager::kFolder;
  return folder.substr(0, folder.size() - 1);
}

// Reports what is missing and, along the way, fills ctx.uses with the templates, rows and sounds
// the code needs. It has to run before anything reads ctx.uses to tell what is unused.
void CheckCodeReferences(CheckContext& ctx) {
  for (const std::string& name : ctx.code.templates) {
    if (ctx.content.TemplateRoot(name)) {
      ctx.uses.templates.insert("Templates/" + name);
    } else {
      // A template the code names itself is a problem when missing, unlike one that only a table
      // row asks for.
      ctx.report.Problem("Templates/" + name + ".json", name, "no template; the code builds it");
    }
  }
  const ContentTables& tables = ctx.content.tables;
  NeedCodeRows(ctx, Family::Item, ctx.code.items);
  NeedCodeRows(ctx, Family::Object, ctx.code.objects);
  NeedCodeRows(ctx, Family::Spare, ctx.code.spares);
  NeedCodeRows(ctx, Family::Gimmick, ctx.code.gimmicks);
  NeedCodeRows(ctx, Family::View, ctx.code.views);
  // Several entries of the code may tell the same story; the set checks and reports each id once.
  std::set<std::string> stories;
  for (const CodeStory& story : ctx.code.stories) stories.insert(story.storyId);
  NeedCodeRows(ctx, Family::Story, stories);
  CheckStoryLines(ctx, stories);

  // From here the table rows lead, not the names in the code: a view, item, spare or gimmick needs
  // its template even if the code never names it.
  for (const RoomItem& view : tables.rooms) CheckView(ctx, view);
  NeedTemplates(ctx, tables.items, &KeyItem::keyId, "the item popup of Text/items");
  NeedTemplates(ctx, tables.spares, &SpareItem::spareId, "a close-up popup of Text/spares");
  NeedTemplates(ctx, tables.gimmicks, &GimmickItem::gimmickId, "a puzzle screen of Text/gimmicks");

  NeedSounds(ctx, SoundEffectFolder(), ctx.code.soundEffects, "an effect");
  NeedSounds(ctx, BgmManager::kFolder, ctx.code.music, "music");
}

}  // namespace velmora::content_check
