/*
 * Groups the pictures that templates, items, the interface and stories show into screens, then
 * judges each screen as a whole. ScreenCollector builds the list, giving each picture the line to
 * write should it be missing, and CheckPictures records every reference as used and looks it up. A
 * screen with nothing drawn becomes one pending line, unless it is empty or waits for its popup;
 * otherwise its missing pictures are problems, written here or already by the engine. Files must
 * be collected before item icons, because an icon joins the screen of its popup.
 */
#include "content_check/screens.h"

#include <map>
#include <utility>
#include <vector>

#include "controller/room_keys.h"

namespace velmora::content_check {
namespace {

struct ScreenPicture {
  std::string reference;
  // The line that says it is missing: for a template's picture the engine's own line, which
  // the engine's check already wrote.
  std::string missingLine;
  bool writtenByEngine = false;
};

struct Screen {
  std::string file;
  std::string node;
  std::vector<ScreenPicture> pictures;
  // The icon of an item whose popup is not built yet waits with it: that line says so.
  bool waitsForItsTemplate = false;
};

// The engine's line for a sprite field it cannot resolve.
std::string EngineSpriteLine(const ContentFile& file, const FileNode& node, const FileComponent& component,
                             const std::string& reference) {
  // The text must equal the engine's own line character by character, since the caller drops the
  // engine's lines by it.
  return FindingLine(file.file, node.path,
                     "field \"" + component.type + ".sprite\": sprite \"" + reference + "\" not found; nothing is drawn there");
}

class ScreenCollector {
 public:
  explicit ScreenCollector(const CheckContext& ctx) : ctx_(ctx) {}

  std::vector<Screen> Collect() {
    for (const ContentFile& file : ctx_.content.files) AddFile(file);
    AddItemIcons();
    AddInterface();
    AddStories();
    return std::move(screens_);
  }

 private:
  // Returns an index and not a reference, since adding a later screen may reallocate the vector.
  size_t NewScreen(std::string file, std::string node) {
    screens_.push_back({std::move(file), std::move(node), {}, false});
    return screens_.size() - 1;
  }

  // A room template (Templates/<main view>) holds one screen per view node at its top; a scene
  // one per top-level node; any other template is one screen.
  void AddFile(const ContentFile& file) {
    if (!file.scene && !RoomOfTemplate(ctx_.content.tables, file).empty()) {
      AddRoom(file, file.roots.front());
      return;
    }
    for (const FileNode& root : file.roots) {
      const size_t screen = NewScreen(file.file, root.path);
      // emplace keeps the first entry, so a template with several roots is known by the screen of
      // its first.
      if (!file.scene) rootScreens_.emplace(file.resource, screen);
      AddNode(file, root, screen);
    }
  }

  // The main view's screen takes everything of the room but its close-up views.
  void AddRoom(const ContentFile& file, const FileNode& root) {
    const FileNode* mainView = root.Child(root.name);
    const size_t mainScreen = NewScreen(file.file, mainView ? mainView->path : root.path);
    // Only the root's own pictures: AddNode would take in the close-up views as well, which get
    // their own screens below.
    AddPictures(file, root, mainScreen);
    for (const FileNode& child : root.children) {
      const RoomItem* view = ctx_.content.tables.Room(child.name);
      // A child is split off only when its row marks it as a close-up of this same room; a child
      // without a row, or of another room, stays on the main screen.
      const bool closeUp = view && view->subRoomFlag && RoomOf(ctx_.content.tables, child.name) == root.name;
      AddNode(file, child, closeUp ? NewScreen(file.file, child.path) : mainScreen);
    }
  }

  void AddNode(const ContentFile& file, const FileNode& node, size_t screen) {
    ForEachNode(node, [&](const FileNode& each) { AddPictures(file, each, screen); });
  }

  void AddPictures(const ContentFile& file, const FileNode& node, size_t screen) {
    for (const FileComponent& component : node.components) {
      const std::string reference = component.String("sprite");
      if (reference.empty()) continue;
      screens_[screen].pictures.push_back({reference, EngineSpriteLine(file, node, component, reference), true});
    }
    if (node.name == "Object") AddChangedPicture(file, node, screen);
  }

  // An object whose row names a relational id shows that object's picture once it changes.
  void AddChangedPicture(const ContentFile& file, const FileNode& node, size_t screen) {
    const std::string picture = PictureOf(node);
    const TrimmedPictureName trimmed = TrimStateLetter(picture);
    const ObjectItem* row = ctx_.content.tables.Object(trimmed.name);
    if (!row || row->objectRelationalId.empty()) return;
    // When a letter was dropped, the new picture takes "a" whatever the letter was. With a row
    // that leads from object013 to object014, "object013a" gives "object014a" and "object013"
    // gives "object014".
    const std::string changed = row->objectRelationalId + (trimmed.letterDropped ? "a" : "");
    const std::string reference = ctx_.code.objectAtlas + "#" + changed;
    screens_[screen].pictures.push_back(
        {reference, FindingLine(file.file, node.path,
                                "no picture \"" + reference + "\": it replaces \"" + picture +
                                    "\" once the object changes (Text/objects, " + row->objectId + ")")});
  }

  void AddItemIcons() {
    for (const KeyItem& item : ctx_.content.tables.items) {
      const std::string reference = ctx_.code.itemAtlas + "#" + item.keyIconFileName;
      const auto popup = rootScreens_.find("Templates/" + item.keyId);
      const bool built = popup != rootScreens_.end();
      const size_t screen = built ? popup->second : NewScreen("Text/items.txt", item.keyId);
      // Without a popup the icon gets a screen of its own, which is marked so that CheckPictures
      // records the icon as used but writes no line for it.
      screens_[screen].waitsForItsTemplate = !built;
      screens_[screen].pictures.push_back(
          {reference, FindingLine("Text/items.txt", item.keyId, "no icon \"" + reference + "\" for the inventory")});
    }
  }

  void AddInterface() {
    if (ctx_.code.pictures.empty()) return;
    const CodePicture& first = ctx_.code.pictures.front();
    // All of the code's pictures share one screen, named after the first, so a single drawn
    // picture makes every missing one a problem.
    const size_t screen = NewScreen(first.atlas + ".json", first.name);
    for (const CodePicture& picture : ctx_.code.pictures) {
      const std::string reference = picture.atlas + "#" + picture.name;
      screens_[screen].pictures.push_back(
          {reference, FindingLine(picture.atlas + ".json", picture.name,
                                  "no such picture; the code shows it on " + picture.shownBy)});
    }
  }

  void AddStories() {
    for (const CodeStory& story : ctx_.code.stories) {
      // A story without backgrounds leaves an empty screen, which CheckPictures skips.
      const size_t screen = NewScreen("Text/stories.txt", story.storyId);
      for (const std::string& background : story.backgrounds) {
        const std::string reference = ctx_.code.backgroundAtlas + "#" + background;
        screens_[screen].pictures.push_back(
            {reference, FindingLine("Text/stories.txt", story.storyId,
                                    "no picture \"" + reference + "\": the code tells the story over it")});
      }
    }
  }

  const CheckContext& ctx_;
  std::vector<Screen> screens_;
  std::map<std::string, size_t> rootScreens_;  // template resource -> the screen of its root node
};

// A set, so a picture shown on several nodes counts once in the pending line and the names come
// out sorted.
std::set<std::string> References(const Screen& screen) {
  std::set<std::string> references;
  for (const ScreenPicture& picture : screen.pictures) references.insert(picture.reference);
  return references;
}

std::string Joined(const std::set<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

std::set<std::string> CheckPictures(CheckContext& ctx) {
  std::set<std::string> undrawnEngineLines;
  // Collect returns by value, so the list outlives the temporary collector it came from.
  for (const Screen& screen : ScreenCollector(ctx).Collect()) {
    bool drawn = false;
    // Runs through to the end even after a find, because every reference has to be recorded as
    // used; Has is no longer asked once drawn is true.
    for (const ScreenPicture& picture : screen.pictures) {
      ctx.uses.pictures.insert(picture.reference);
      drawn = drawn || ctx.content.pictures.Has(picture.reference);
    }
    if (screen.pictures.empty() || screen.waitsForItsTemplate) continue;
    if (!drawn) {
      const std::set<std::string> references = References(screen);
      const size_t count = references.size();
      ctx.report.Pending(screen.file, screen.node,
                         "not drawn yet: " + std::to_string(count) + (count == 1 ? " picture (" : " pictures (") +
                             Joined(references) + ")");
      for (const ScreenPicture& picture : screen.pictures) {
        if (picture.writtenByEngine) undrawnEngineLines.insert(picture.missingLine);
      }
      continue;
    }
    for (const ScreenPicture& picture : screen.pictures) {
      // A template's missing picture is left out here, as the engine has already written that
      // line.
      if (!picture.writtenByEngine && !ctx.content.pictures.Has(picture.reference)) {
        ctx.report.problems.insert(picture.missingLine);
      }
    }
  }
  return undrawnEngineLines;
}

}  // namespace velmora::content_check
