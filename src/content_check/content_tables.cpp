/*
 * Loads the six id tables and answers lookups on them. ReadTables parses each table through
 * ReadTable, which reports what it cannot read, and then has Index build one id set per family.
 * Has and Ids work from those sets, while Room, Item and Object search the rows themselves. What
 * differs between families, such as file, noun and id form, sits in one list that the free
 * functions consult.
 */
#include "content_check/content_tables.h"

#include <algorithm>
#include <regex>

#include "content_check/content_report.h"
#include "data/tables/gimmick_items.h"
#include "data/tables/key_items.h"
#include "data/tables/object_items.h"
#include "data/tables/room_items.h"
#include "data/tables/spare_items.h"
#include "data/tables/story_items.h"
#include "platform/resources/resource_store.h"

namespace velmora::content_check {
namespace {

struct FamilyInfo {
  Family family;
  std::string_view file;
  std::string_view noun;
  std::regex form;
};

const std::vector<FamilyInfo>& Infos() {
  // Built on the first call and kept, so the regular expressions are compiled once.
  static const std::vector<FamilyInfo> infos = {
      {Family::Item, "Text/items.txt", "item", std::regex("item[0-9]{3}")},
      {Family::Object, "Text/objects.txt", "object", std::regex("object[0-9]{3}")},
      {Family::Spare, "Text/spares.txt", "close-up popup", std::regex("spare[0-9]{3}")},
      {Family::Gimmick, "Text/gimmicks.txt", "puzzle", std::regex("gimmick[0-9]{3}")},
      {Family::View, "Text/rooms.txt", "view", std::regex("bg_game[0-9]{2}_[0-9]{2}[a-z]?")},
      {Family::Story, "Text/stories.txt", "story", std::regex("story[0-9]{3}")},
  };
  return infos;
}

const FamilyInfo& InfoOf(Family family) {
  // The result is dereferenced unchecked, so every Family needs an entry in Infos(); a new
  // enumerator must be added there too.
  return *std::find_if(Infos().begin(), Infos().end(),
                       [family](const FamilyInfo& info) { return info.family == family; });
}

// The rows of one table, its missing file and unreadable rows reported.
template <class Table>
std::vector<typename Table::Record> ReadTable(const platform::ResourceStore& resources, ContentReport& report) {
  const std::string file = std::string(Table::RESOURCE_NAME) + ".txt";
  const std::optional<std::string> text = resources.LoadText(Table::RESOURCE_NAME);
  if (!text) {
    report.Problem(file, "/", "no such table");
    // A missing table counts as one without rows, so the other tables are still read and lookups
    // in this one simply miss.
    return {};
  }
  auto table = Table::Parse(*text);
  for (const TableProblem& problem : table.problems) {
    report.Problem(file, "row " + std::to_string(problem.row), problem.message + "; the game skips the row");
  }
  // The move is needed because a member of a local is not moved from implicitly; without it the
  // rows would be copied.
  return std::move(table.records);
}

template <class Record, class Member>
const Record* FindRow(const std::vector<Record>& rows, Member id, std::string_view wanted) {
  // When rows share an id, the first wins. The pointer returned leads into the vector, so it holds
  // only while the rows stay unchanged.
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const Record& row) { return row.*id == wanted; });
  return it == rows.end() ? nullptr : &*it;
}

template <class Record, class Member>
std::set<std::string> IdsOf(const std::vector<Record>& rows, Member id) {
  std::set<std::string> ids;
  for (const Record& row : rows) ids.insert(row.*id);
  return ids;
}

}  // namespace

std::string_view TableFile(Family family) { return InfoOf(family).file; }
std::string_view FamilyNoun(Family family) { return InfoOf(family).noun; }

std::optional<Family> FamilyOfId(std::string_view id) {
  for (const FamilyInfo& info : Infos()) {
    // The whole id must match: "bg_game01_01a" is a view, but "item12" and "item0123" belong to no
    // family. Only the form is tested, not whether a row exists.
    if (std::regex_match(id.begin(), id.end(), info.form)) return info.family;
  }
  return std::nullopt;
}

bool ContentTables::Has(Family family, std::string_view id) const {
  // at() throws for a family that has no set yet, so Index must have run before this is called.
  const std::set<std::string>& ids = ids_.at(family);
  return ids.find(std::string(id)) != ids.end();
}

const RoomItem* ContentTables::Room(std::string_view id) const { return FindRow(rooms, &RoomItem::roomId, id); }
const KeyItem* ContentTables::Item(std::string_view id) const { return FindRow(items, &KeyItem::keyId, id); }
const ObjectItem* ContentTables::Object(std::string_view id) const {
  return FindRow(objects, &ObjectItem::objectId, id);
}

void ContentTables::Index() {
  ids_[Family::Item] = IdsOf(items, &KeyItem::keyId);
  ids_[Family::Object] = IdsOf(objects, &ObjectItem::objectId);
  ids_[Family::Spare] = IdsOf(spares, &SpareItem::spareId);
  ids_[Family::Gimmick] = IdsOf(gimmicks, &GimmickItem::gimmickId);
  ids_[Family::View] = IdsOf(rooms, &RoomItem::roomId);
  ids_[Family::Story] = IdsOf(stories, &StoryItem::storyId);
}

ContentTables ReadTables(const platform::ResourceStore& resources, ContentReport& report) {
  ContentTables tables;
  tables.items = ReadTable<KeyItems>(resources, report);
  tables.objects = ReadTable<ObjectItems>(resources, report);
  tables.spares = ReadTable<SpareItems>(resources, report);
  tables.gimmicks = ReadTable<GimmickItems>(resources, report);
  tables.rooms = ReadTable<RoomItems>(resources, report);
  tables.stories = ReadTable<StoryItems>(resources, report);
  // Must follow the last read, since the sets are copies of the ids and do not follow later
  // changes to the rows.
  tables.Index();
  return tables;
}

}  // namespace velmora::content_check
