// The shipped tables read through the game's own loaders: every id the code names has its row,
// and every id a row names leads somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "code_ids.h"
#include "content_paths.h"
#include "loaded_content.h"
#include "raw_table.h"
#include "table_layouts.h"

namespace velmora::content_test {
namespace {

bool Contains(const std::set<std::string>& ids, const std::string& id) { return ids.count(id) != 0; }

TEST(ContentTables, LoadersReadEveryRowWithoutProblems) {
  const auto& content = RealContent();
  // Each pair is (rows read, problems met), keyed by layout name. The at() below throws on a name
  // that has no entry, so a layout added to TableLayouts() needs a line here too.
  const std::map<std::string, std::pair<std::size_t, std::size_t>> counts{
      {"items", {content.items.records.size(), content.items.problems.size()}},
      {"objects", {content.objects.records.size(), content.objects.problems.size()}},
      {"gimmicks", {content.gimmicks.records.size(), content.gimmicks.problems.size()}},
      {"hints", {content.hints.records.size(), content.hints.problems.size()}},
      {"spares", {content.spares.records.size(), content.spares.problems.size()}},
      {"stories", {content.stories.records.size(), content.stories.problems.size()}},
      {"rooms", {content.rooms.records.size(), content.rooms.problems.size()}},
  };
  for (const auto& layout : TableLayouts()) {
    const auto& [records, problems] = counts.at(layout.name);
    EXPECT_EQ(problems, 0u) << layout.name;
    // The loader's count is checked against a plain read of the same file, so a row the loader
    // drops without recording a problem still shows up as a difference.
    EXPECT_EQ(records, ReadRawTable(TableFile(layout.name)).rows.size()) << layout.name;
    // Two empty tables would agree with each other, so a table must also have at least one row.
    EXPECT_GT(records, 0u) << layout.name;
  }
}

TEST(ContentTables, EveryIdTheCodeNamesHasARow) {
  const auto& content = RealContent();
  const auto& ids = CodeIds();
  // The keys are the family names used in CodeIds(), which differ from the table names: rooms go
  // by "view" there.
  const std::map<std::string, std::set<std::string>> tables{
      {"item", content.itemIds()},       {"object", content.objectIds()},
      {"spare", content.spareIds()},     {"gimmick", content.gimmickIds()},
      {"story", content.storyIds()},     {"view", content.roomIds()},
  };
  for (const auto& [family, rows] : tables) {
    // Ends the test before the family is looked up. Without it, a family that is absent would look
    // like one with no ids to check.
    ASSERT_TRUE(ids.contains(family)) << family;
    for (const auto& id : ids[family]) {
      EXPECT_TRUE(Contains(rows, id.get<std::string>())) << family << " " << id;
    }
  }
  // The game's own lookups find them too.
  for (const auto& id : ids["item"]) EXPECT_TRUE(KeyItems::GetKeyItemFromId(id.get<std::string>())) << id;
  for (const auto& id : ids["gimmick"]) {
    EXPECT_TRUE(GimmickItems::GetGimmickItemFromId(id.get<std::string>())) << id;
  }
  for (const auto& id : ids["view"]) {
    // Goes from id to index to room, the two steps the lookup is split into.
    const auto room = RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId(id.get<std::string>()));
    ASSERT_TRUE(room.has_value());
    // A room coming back proves little, because an unknown id falls back to the first row.
    // Comparing the ids shows that the right row was found.
    EXPECT_EQ(room->roomId, id.get<std::string>());
  }
}

TEST(ContentTables, TheGameStartsInTheFirstRoomRow) {
  // An unknown room id falls back to the first row, so the first row must be the start view.
  ASSERT_FALSE(RealContent().rooms.records.empty());
  // Calling front() on an empty list is undefined, hence the assert before it.
  EXPECT_EQ(RealContent().rooms.records.front().roomId, "bg_game01_01");
}

TEST(ContentTables, RoomMovesLeadToExistingViews) {
  const auto& content = RealContent();
  const auto rooms = content.roomIds();
  for (const auto& room : content.rooms.records) {
    for (const auto* target : {&room.leftRoomId, &room.backRoomId, &room.rightRoomId}) {
      // An empty target means the view has no move in that direction.
      if (target->empty()) continue;
      EXPECT_TRUE(Contains(rooms, *target)) << room.roomId << " -> " << *target;
      EXPECT_NE(*target, room.roomId) << room.roomId << " leads to itself";
    }
    // Main view ids have 12 characters, so "bg_game01_01a" gives the parent "bg_game01_01". A main
    // view's id comes out unchanged.
    const std::string parent = room.roomId.substr(0, std::min<std::size_t>(12, room.roomId.size()));
    if (room.subRoomFlag) {
      // A close-up is its main view's id plus one character, and its back button returns there.
      EXPECT_EQ(room.roomId.size(), 13u) << room.roomId;
      EXPECT_TRUE(Contains(rooms, parent)) << room.roomId;
      EXPECT_EQ(room.backRoomId, parent) << room.roomId;
    } else {
      EXPECT_EQ(room.roomId.size(), 12u) << room.roomId << " is not a main view id";
    }
  }
}

TEST(ContentTables, ItemCombinationsResolveAndCanMatch) {
  const auto& content = RealContent();
  const auto items = content.itemIds();
  // Points into the content's own records, which are not copied. If an id occurs twice, emplace
  // keeps the first row.
  std::map<std::string, const KeyItem*> byId;
  for (const auto& item : content.items.records) byId.emplace(item.keyId, &item);
  for (const auto& item : content.items.records) {
    EXPECT_GE(item.keyCount, 1) << item.keyId;
    for (const auto* list : {&item.keySynthesisItemIdList, &item.keyMaterialItemIdList}) {
      // No value means the item has no such list, which is fine. A list that is present but empty
      // fails the next check.
      if (!list->has_value()) continue;
      EXPECT_FALSE((*list)->empty()) << item.keyId;
      for (const auto& id : **list) EXPECT_TRUE(Contains(items, id)) << item.keyId << " names " << id;
    }
    if (!item.keySynthesisItemIdList) continue;
    // A product is found only when its materials include the item being combined.
    for (const auto& productId : *item.keySynthesisItemIdList) {
      const auto product = byId.find(productId);
      // The loop above has already reported a product without a row, so it is skipped here instead
      // of being reported twice.
      if (product == byId.end()) continue;
      const auto& materials = product->second->keyMaterialItemIdList;
      // Must be an assert, since the next check reads through the optional. It ends the whole
      // test, so later items go unchecked once it fails.
      ASSERT_TRUE(materials.has_value()) << productId << " has no materials";
      EXPECT_NE(std::find(materials->begin(), materials->end(), item.keyId), materials->end())
          << item.keyId << " can never be combined into " << productId;
    }
  }
}

TEST(ContentTables, ObjectRelationalIdsNameObjects) {
  const auto& content = RealContent();
  const auto objects = content.objectIds();
  for (const auto& object : content.objects.records) {
    // Empty means the object is related to no other one.
    if (object.objectRelationalId.empty()) continue;
    EXPECT_TRUE(Contains(objects, object.objectRelationalId)) << object.objectId;
    EXPECT_NE(object.objectRelationalId, object.objectId) << object.objectId;
  }
}

TEST(ContentTables, StoriesHaveNumberedPagesInBothLanguages) {
  const auto& content = RealContent();
  for (const auto& storyId : content.storyIds()) {
    // Rows of one story sit together with pages counting up from 1: a page 0 row would be
    // dropped and a page number that comes back would split a page.
    int lastPage = 0;
    // Set when another story's row follows a row of this one. With rows A, A, B, A, the B row sets
    // it and the last A fails.
    bool ended = false;
    std::string previousStory;
    for (const auto& row : content.stories.records) {
      if (row.storyId != storyId) {
        if (previousStory == storyId) ended = true;
        previousStory = row.storyId;
        continue;
      }
      EXPECT_FALSE(ended) << storyId << " is split by another story";
      // A row either continues the current page or opens the next: pages 1, 1, 2 pass, while 1, 3
      // and 1, 2, 1 fail.
      EXPECT_TRUE(row.storyPage == lastPage || row.storyPage == lastPage + 1)
          << storyId << " page " << row.storyPage << " after " << lastPage;
      lastPage = row.storyPage;
      previousStory = row.storyId;
    }
    const auto japanese = StoryItems::GetStoryListFromId(storyId, true);
    const auto english = StoryItems::GetStoryListFromId(storyId, false);
    EXPECT_GE(japanese.size(), 2u) << storyId;
    // The loop below indexes both lists with one counter, so unequal page counts have to stop the
    // test here.
    ASSERT_EQ(japanese.size(), english.size()) << storyId;
    for (std::size_t page = 0; page < japanese.size(); ++page) {
      // A page needs the same number of lines in both languages. The index counts from 0, so
      // messages add 1 to give the page number.
      EXPECT_EQ(japanese[page].List.size(), english[page].List.size()) << storyId << " page " << page + 1;
      EXPECT_LE(japanese[page].List.size(), 4u) << storyId << " page " << page + 1 << " overflows the screen";
    }
  }
}

}  // namespace
}  // namespace velmora::content_test
