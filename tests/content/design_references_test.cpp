// The design documents and the tables describe one game: every id the design lists has its
// row, the tables hold nothing the design does not know, and the mechanics the design fixes
// (moves, combinations, picture swaps) are the ones the tables carry.
#include <gtest/gtest.h>

#include <regex>

#include "design_document.h"
#include "loaded_content.h"
#include "markdown_tables.h"

namespace velmora::content_test {
namespace {

// Parsed on first use and kept for the whole run, because DesignTable hands out references into
// this map.
const std::map<std::string, MarkdownTable>& DesignTables() {
  static const auto tables = ReadMarkedTables(DesignText());
  return tables;
}

// An unknown name gives a shared empty table, so loops over its rows do nothing and pass.
// TheMarkedTablesAreThere is the test that reports such a gap.
const MarkdownTable& DesignTable(const std::string& name) {
  static const MarkdownTable empty;
  const auto found = DesignTables().find(name);
  return found == DesignTables().end() ? empty : found->second;
}

// Repeated ids collapse into one, so a comparison of these sets says nothing about duplicates.
std::set<std::string> DesignIds(const std::string& table) {
  const auto ids = IdColumn(DesignTable(table));
  return {ids.begin(), ids.end()};
}

// "item024,item025" and "item024, item025" both give the two ids; "" gives nothing.
std::string NormalisedList(const std::string& cell) {
  // Markup goes first, then the spaces, which leaves the same comma-separated form that Joined
  // builds from the parsed lists.
  std::string out;
  for (char c : StripIdMarkup(cell)) {
    if (c != ' ') out += c;
  }
  return out;
}

// An absent list and an empty one both give "", which equals an empty design cell. The ids item024
// and item025 give "item024,item025". Order counts, since the result is compared as text.
std::string Joined(const std::optional<std::vector<std::string>>& list) {
  std::string out;
  if (!list) return out;
  for (const auto& id : *list) out += (out.empty() ? "" : ",") + id;
  return out;
}

TEST(ContentDesign, TheMarkedTablesAreThere) {
  for (const char* name : {"rooms", "items", "objects", "spares", "gimmicks", "stories"}) {
    EXPECT_FALSE(DesignTable(name).rows.empty()) << "DESIGN.md has no rows under ### Table: " << name;
  }
}

TEST(ContentDesign, DesignAndTablesListTheSameIds) {
  const auto& content = RealContent();
  const std::map<std::string, std::set<std::string>> tables{
      {"rooms", content.roomIds()},     {"items", content.itemIds()},
      {"objects", content.objectIds()}, {"spares", content.spareIds()},
      {"gimmicks", content.gimmickIds()}, {"stories", content.storyIds()},
  };
  // Checked in both directions, so that the message tells whether the row or the design entry is
  // lacking.
  for (const auto& [name, rows] : tables) {
    const auto design = DesignIds(name);
    for (const auto& id : design) EXPECT_TRUE(rows.count(id)) << name << ": the design's " << id << " has no row";
    for (const auto& id : rows) EXPECT_TRUE(design.count(id)) << name << ": " << id << " is not in the design";
  }
}

TEST(ContentDesign, RoomMovesAreTheDesignedOnes) {
  std::map<std::string, const RoomItem*> rooms;
  // The pointers stay valid because RealContent returns an object that lives until the program
  // ends. emplace keeps the first record when an id occurs twice.
  for (const auto& room : RealContent().rooms.records) rooms.emplace(room.roomId, &room);
  for (const auto& row : DesignTable("rooms").rows) {
    const auto id = StripIdMarkup(row.at("id"));
    const auto found = rooms.find(id);
    if (found == rooms.end()) continue;  // reported by ContentDesign.DesignAndTablesListTheSameIds
    const RoomItem& room = *found->second;
    // at() throws when the design table has no such column, which fails the test instead of
    // comparing with an empty text.
    EXPECT_EQ(room.leftRoomId, StripIdMarkup(row.at("left"))) << id;
    EXPECT_EQ(room.backRoomId, StripIdMarkup(row.at("back"))) << id;
    EXPECT_EQ(room.rightRoomId, StripIdMarkup(row.at("right"))) << id;
    // Just "Y" means true; an empty cell or any other text means false.
    EXPECT_EQ(room.subRoomFlag, StripIdMarkup(row.at("sub")) == "Y") << id;
  }
}

TEST(ContentDesign, ItemMechanicsAreTheDesignedOnes) {
  std::map<std::string, const KeyItem*> items;
  for (const auto& item : RealContent().items.records) items.emplace(item.keyId, &item);
  for (const auto& row : DesignTable("items").rows) {
    const auto id = StripIdMarkup(row.at("id"));
    const auto found = items.find(id);
    // As with the rooms, an id without a row is left to DesignAndTablesListTheSameIds.
    if (found == items.end()) continue;
    const KeyItem& item = *found->second;
    EXPECT_EQ(item.keyIconFileName, StripIdMarkup(row.at("icon"))) << id;
    // Compared as text, so the design must write the plain number: "1" matches a count of 1, "01"
    // does not.
    EXPECT_EQ(std::to_string(item.keyCount), StripIdMarkup(row.at("count"))) << id;
    EXPECT_EQ(Joined(item.keySynthesisItemIdList), NormalisedList(row.at("synth"))) << id;
    EXPECT_EQ(Joined(item.keyMaterialItemIdList), NormalisedList(row.at("materials"))) << id;
  }
}

TEST(ContentDesign, ObjectPictureSwapsAreTheDesignedOnes) {
  std::map<std::string, const ObjectItem*> objects;
  for (const auto& object : RealContent().objects.records) objects.emplace(object.objectId, &object);
  for (const auto& row : DesignTable("objects").rows) {
    const auto id = StripIdMarkup(row.at("id"));
    const auto found = objects.find(id);
    if (found == objects.end()) continue;
    // Guards the at() below, giving a clear message in place of an exception. The reader gives
    // each row all the header's columns, so the first matched row already shows whether the column
    // exists.
    ASSERT_TRUE(row.count("relational")) << "the design's object table has no relational column";
    EXPECT_EQ(found->second->objectRelationalId, StripIdMarkup(row.at("relational"))) << id;
  }
}

TEST(ContentDesign, EveryIdInTheViewRulesHasARow) {
  // The rules of the views name ids freely in prose; each must exist in the tables.
  const std::string rules = DesignSections(5, 5);
  // Stops here, since an empty text would otherwise fail once per family below with a less useful
  // message.
  ASSERT_FALSE(rules.empty()) << "DESIGN.md has no section 5";

  const auto& content = RealContent();
  // Picture names add a state letter ("object013a", "item001i"); the id is the part before it.
  const std::vector<std::pair<std::string, std::set<std::string>>> families{
      {"(item[0-9]{3})[a-z]?", content.itemIds()},       {"(object[0-9]{3})[a-z]?", content.objectIds()},
      {"(spare[0-9]{3})[a-z]?", content.spareIds()},     {"(gimmick[0-9]{3})[a-z]?", content.gimmickIds()},
      {"(bg_game[0-9]{2}_[0-9]{2}[a-z]?)", content.roomIds()},
  };
  for (const auto& [pattern, rows] : families) {
    // The word boundaries keep longer names from matching in part: "item0245" is not taken for
    // "item024".
    const std::regex form("\\b" + pattern + "\\b");
    int found = 0;
    for (auto it = std::sregex_iterator(rules.begin(), rules.end(), form); it != std::sregex_iterator(); ++it) {
      ++found;
      const std::string id = (*it)[1].str();
      EXPECT_TRUE(rows.count(id)) << id << " is named in the view rules but has no row";
    }
    // A pattern that matches nothing would let the loop pass without checking a single id.
    EXPECT_GT(found, 0) << pattern;
  }
}

}  // namespace
}  // namespace velmora::content_test
