// The touch rules of every template: each id a rule names leads to a table row or to something
// the code has, and the nodes a rule relies on are there.
#include "content_check/rule_checks.h"

#include <regex>
#include <sstream>
#include <vector>

#include "controller/room_keys.h"
#include "data/touch/touch_event.h"

namespace velmora::content_check {
namespace {

std::string StringAt(const nlohmann::json& rule, const char* key) {
  const auto it = rule.find(key);
  return it != rule.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> StringsAt(const nlohmann::json& rule, const char* key) {
  std::vector<std::string> values;
  const auto it = rule.find(key);
  if (it == rule.end() || !it->is_array()) return values;
  for (const nlohmann::json& value : *it) {
    if (value.is_string()) values.push_back(value.get<std::string>());
  }
  return values;
}

// Flags of the key events and the room-entry messages ("ke012A", "keM02", "keed1", "keop1").
bool LooksLikeKeyEventFlag(std::string_view id) {
  static const std::regex form("ke([0-9M][0-9A-Z]*|ed[0-9]+|op[0-9]+)");
  return std::regex_match(id.begin(), id.end(), form);
}

bool LooksLikeAction(std::string_view id) {
  static const std::regex form("ac[0-9]{3}");
  return std::regex_match(id.begin(), id.end(), form);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One template's touch rules, one rule at a time.
class RuleChecker {
 public:
  RuleChecker(CheckContext& ctx, const ContentFile& file) : ctx_(ctx), file_(file) {}

  void Check(const FileNode& node) {
    const FileComponent* touch = node.Component("TouchEvent");
    if (!touch) return;
    const auto list = touch->fields.find("eventItemList");
    if (list == touch->fields.end() || !list->is_array()) return;
    int number = 0;
    for (const nlohmann::json& rule : *list) {
      ++number;
      if (!rule.is_object()) continue;
      const auto kind = rule.contains("eventType") ? EventTypeFromJson(rule["eventType"]) : EventType::EVENT_NULL;
      if (!kind) continue;  // the engine names a kind it cannot read
      node_ = &node;
      rule_ = "rule " + std::to_string(number) + " " + std::string(EventTypeName(*kind)) + " \"" +
              StringAt(rule, "eventId") + "\"";
      CheckRule(*kind, rule);
    }
  }

 private:
  void Problem(const std::string& what) { ctx_.report.Problem(file_.file, node_->path, rule_ + ": " + what); }

  void CheckRule(EventType kind, const nlohmann::json& rule) {
    const std::string id = StringAt(rule, "eventId");
    switch (kind) {
      case EventType::GET_ITEM:
        NeedRow(Family::Item, id);
        CheckTakenPicture(id);
        break;
      case EventType::MOVE_MAIN_ROOM:
      case EventType::MOVE_SUB_ROOM:
        CheckMove(kind == EventType::MOVE_SUB_ROOM, id);
        break;
      case EventType::LOOK_SPARE:
        NeedRow(Family::Spare, id);
        break;
      case EventType::LOOK_GIMMICK:
        NeedRow(Family::Gimmick, id);
        break;
      case EventType::ITEM_CHANGE_SELF:
        NeedRow(Family::Item, id);
        break;
      case EventType::KEY_EVENT:
        if (ctx_.code.dispatchedKeyEvents.count(id) == 0) Problem("no key event of the code is dispatched by this id");
        break;
      case EventType::OBJECT_ACTION:
        if (ctx_.code.actions.count(id) == 0) Problem("the code has no object action of this id");
        break;
      case EventType::ITEM_CHANGE_STATE:
      case EventType::ITEM_DISASSEMBLE:
        CheckFlag(id);
        CheckStateChild(StringAt(rule, "eventIdSuffix"), "", kind == EventType::ITEM_CHANGE_STATE);
        break;
      case EventType::OBJECT_CHANGE_STATE:
        CheckFlag(id);
        CheckStateChild(StringAt(rule, "eventIdSuffix"), "EventArea/", true);
        break;
      case EventType::DISPLAY_MESSAGE:
      case EventType::ITEM_SYNTHESIZE:
      case EventType::EVENT_NULL:
        CheckFlag(id);
        break;
    }
    const std::string requirement = StringAt(rule, "eventRequirementId");
    if (!requirement.empty()) NeedRow(Family::Item, requirement, "its required item ");
    for (const std::string& lock : StringsAt(rule, "eventLockIdList")) CheckFlag(lock, "its lock ");
  }

  void NeedRow(Family family, const std::string& id, const std::string& role = "") {
    ctx_.uses.Row(id);
    if (!ctx_.content.tables.Has(family, id)) {
      Problem(role + "\"" + id + "\" has no row in " + std::string(TableFile(family)));
    }
  }

  // A taken item shows as the event node's Object picture: the item's id, in popups with the
  // state letter.
  void CheckTakenPicture(const std::string& id) {
    const FileNode* object = node_->Child("Object");
    const std::string picture = object ? PictureOf(*object) : std::string();
    if (picture.empty()) {
      Problem("the node has no \"Object\" picture of the item taken");
    } else if (const std::string shown(TrimStateLetter(picture).name);
               shown != id && !ctx_.content.tables.Has(Family::Object, shown)) {
      // The thing taken shows as the item itself or as a container drawn with it inside.
      Problem("the \"Object\" picture \"" + picture + "\" is neither the item taken nor an object holding it");
    }
  }

  void CheckMove(bool closeUp, const std::string& id) {
    ctx_.uses.Row(id);
    const RoomItem* view = ctx_.content.tables.Room(id);
    if (!view) {
      Problem("\"" + id + "\" has no row in Text/rooms");
    } else if (view->subRoomFlag != closeUp) {
      Problem(closeUp ? "\"" + id + "\" is a main view, not a close-up view" : "\"" + id + "\" is a close-up view");
    } else if (const std::string room = RoomOfTemplate(ctx_.content.tables, file_);
               closeUp && !room.empty() && RoomOf(ctx_.content.tables, id) != room) {
      // The controller looks for a close-up view in the room that is shown.
      Problem("\"" + id + "\" is a close-up view of another room");
    }
  }

  // The state node a rule shows: a child of the popup's root (or of its EventArea).
  void CheckStateChild(const std::string& suffix, const std::string& under, bool required) {
    if (suffix.empty()) {
      if (required) Problem("it names no state node (eventIdSuffix)");
      return;
    }
    if (!file_.roots.front().Find(under + suffix)) {
      Problem("no state node \"" + under + suffix + "\" under the template's root");
    }
  }

  // A flag, lock or done id: ids of a family need their row, key event flags and actions their
  // code, a room object key its node. Other names ("msg_slab", "st_item033") are the rule's own.
  void CheckFlag(const std::string& id, const std::string& role = "") {
    if (id.empty()) return;
    if (id.find(' ') != std::string::npos) {
      CheckRoomObjectKey(id, role);
    } else if (const auto family = FamilyOfId(id)) {
      NeedRow(*family, id, role);
    } else if (LooksLikeKeyEventFlag(id)) {
      if (ctx_.code.keyEventFlags.count(id) == 0) Problem(role + "\"" + id + "\" is no key event flag of the code");
    } else if (LooksLikeAction(id)) {
      if (ctx_.code.actions.count(id) == 0) Problem(role + "\"" + id + "\" is no object action of the code");
    }
  }

  // "<view> <event node> <child> <picture id>", the flag that taking or changing a room object
  // writes: the node must be in the view's template and show that picture.
  void CheckRoomObjectKey(const std::string& key, const std::string& role) {
    const std::vector<std::string> words = Words(key);
    if (words.size() != 4 || RoomObjectKey(words[0], words[1], words[2], words[3]) != key) {
      Problem(role + "\"" + key + "\" is not a room object key (view, event node, child, picture)");
      return;
    }
    const std::string& view = words[0];
    ctx_.uses.Row(view);
    // Taking an object in a close-up popup keys it by the popup's id.
    const bool popup = ctx_.content.tables.Has(Family::Spare, view);
    if (!popup && !ctx_.content.tables.Has(Family::View, view)) {
      Problem(role + "\"" + key + "\" names the view \"" + view + "\", which has no row in Text/rooms or Text/spares");
      return;
    }
    const FileNode* room = ctx_.content.TemplateRoot(popup ? view : RoomOf(ctx_.content.tables, view));
    if (!room) return;  // the view is not built yet: its own line says so
    const FileNode* viewNode = popup ? room : room->Child(view);
    const FileNode* child = viewNode ? viewNode->Find("EventArea/" + words[1] + "/" + words[2]) : nullptr;
    if (!child) {
      Problem(role + "\"" + key + "\" names no node \"" + view + "/EventArea/" + words[1] + "/" + words[2] + "\"");
    } else if (TrimStateLetter(PictureOf(*child)).name != words[3]) {
      Problem(role + "\"" + key + "\": the node shows \"" + PictureOf(*child) + "\", not \"" + words[3] + "\"");
    }
  }

  CheckContext& ctx_;
  const ContentFile& file_;
  const FileNode* node_ = nullptr;
  std::string rule_;
};

}  // namespace

void CheckTouchRules(CheckContext& ctx) {
  for (const ContentFile& file : ctx.content.files) {
    RuleChecker checker(ctx, file);
    ForEachNode(file, [&](const FileNode& node) { checker.Check(node); });
  }
}

}  // namespace velmora::content_check
