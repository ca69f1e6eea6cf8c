/*
 * Fills the static tables from short texts and checks the ways to look records up: by id, by
 * position, and for stories by page. Lookups that return a record give nothing when there is none,
 * but those that turn an id into a position fall back to 0. The fixture reloads the object and
 * room tables before each of its tests, because tables are shared state and some tests replace
 * them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/tables/gimmick_items.h"
#include "data/tables/hint_items.h"
#include "data/tables/key_items.h"
#include "data/tables/object_items.h"
#include "data/tables/room_items.h"
#include "data/tables/spare_items.h"
#include "data/tables/story_items.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// Strips the pages down to their lines, so that a test can compare a whole story with nested
// lists.
std::vector<Lines> PageLines(const std::vector<ScenarioList>& pages) {
  std::vector<Lines> lines;
  for (const ScenarioList& page : pages) lines.push_back(page.List);
  return lines;
}

class TableLookup : public ::testing::Test {
 protected:
  // Loading replaces a table's content, so each fixture test starts from these rows whatever ran
  // before it.
  void SetUp() override {
    // object001 appears twice on purpose: id lookups must settle on the first, while the second
    // can still be reached by position.
    ObjectItems::LoadFromText(
        "object001\t机\tDesk\t\n"
        "object002\t棚\tShelf\tobject002b\n"
        "object001\t二番目\tSecond\t\n");
    RoomItems::LoadFromText(
        "bg_game01_01\tbg_game01_02\t\tbg_game01_03\t\t病室\tWard\n"
        "bg_game01_01a\t\tbg_game01_01\t\tY\t机\tDesk\n");
  }
};

TEST_F(TableLookup, ByIdGivesTheFirstMatchingRowOrNothing) {
  const std::optional<ObjectItem> desk = ObjectItems::GetObjectItemFromId("object001");
  ASSERT_TRUE(desk.has_value());
  EXPECT_EQ(desk->objectDescriptionEN, "Desk");
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object003"), std::nullopt);
  // Neither case nor a trailing blank is forgiven, so ids in calls must be spelled exactly as in
  // the table.
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("OBJECT001"), std::nullopt) << "ids compare exactly";
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object001 "), std::nullopt);
}

// An unknown id gives 0, the same answer as for the id in the first row. A caller that must tell
// them apart has to use GetObjectItemFromId, which gives nothing for an unknown id.
TEST_F(TableLookup, PositionOfAnUnknownIdIsTheFirstRow) {
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object002"), 1);
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object001"), 0);
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object999"), 0);
}

TEST_F(TableLookup, AtIndexPastTheEndGivesNothing) {
  // Three rows make 0 to 2 the valid positions. Both 3, the row count itself, and -1 lie outside
  // and give nothing.
  ASSERT_TRUE(ObjectItems::GetObjectItemAtIndex(2).has_value());
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(2)->objectDescriptionEN, "Second");
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(3), std::nullopt);
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(-1), std::nullopt);
  EXPECT_EQ(RoomItems::GetRoomItemAtIndex(static_cast<int>(RoomItems::roomItems.size())), std::nullopt);
}

TEST_F(TableLookup, AnUnknownRoomIdFindsTheFirstRoom) {
  const auto closeUp = RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId("bg_game01_01a"));
  ASSERT_TRUE(closeUp.has_value());
  EXPECT_TRUE(closeUp->subRoomFlag);
  EXPECT_EQ(closeUp->backRoomId, "bg_game01_01");
  // The unknown id becomes position 0, and position 0 is a real row, so chaining the two calls
  // yields the first room instead of nothing.
  const auto unknown = RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId("bg_game09_09"));
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->roomId, "bg_game01_01");
}

TEST_F(TableLookup, AnEmptyTableFindsNothing) {
  ObjectItems::LoadFromText("");
  // A row counts only when an LF ends it, so this text leaves the room table empty just as "" does
  // for the objects.
  RoomItems::LoadFromText("no line feed at all");
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object001"), std::nullopt);
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object001"), 0);
  // The position is 0 here as well, but an empty table has no row 0. The range check in
  // GetRoomItemAtIndex turns the fallback into no result.
  EXPECT_EQ(RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId("bg_game01_01")), std::nullopt);
}

// Starting over reloads every table; what a caller looked up before stays as it was.
TEST_F(TableLookup, RecordsKeptAcrossAReloadStayIntact) {
  // These records are taken before the reload and must own their strings. A result that still
  // pointed into the table would be left dangling once the rows are replaced.
  const auto desk = ObjectItems::GetObjectItemFromId("object001");
  const auto second = ObjectItems::GetObjectItemAtIndex(1);
  const auto ward = RoomItems::GetRoomItemAtIndex(0);
  for (int reload = 0; reload < 3; ++reload) {
    // The text is too long for the small-string buffer, so the reloads allocate and release heap
    // memory. Repeating them makes it more likely that storage freed from the old rows is
    // overwritten, which would expose a record that shared it.
    ObjectItems::LoadFromText("object001\t別の机\tAnother desk, long enough to need the heap\t\n");
    RoomItems::LoadFromText("");
  }
  // Checked before the dereferences below, because reading an empty optional is undefined.
  ASSERT_TRUE(desk && second && ward);
  EXPECT_EQ(desk->objectDescriptionEN, "Desk");
  EXPECT_EQ(second->objectRelationalId, "object002b");
  EXPECT_EQ(ward->roomNameEN, "Ward");
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object001")->objectDescriptionEN,
            "Another desk, long enough to need the heap");
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(1), std::nullopt);
}

// Cells in one row differ from each other, Japanese and English included, so two swapped columns
// would show up as a mismatch.
TEST(TableColumns, EveryTableReadsItsColumnsInOrder) {
  GimmickItems::LoadFromText("gimmick004\t説明\tDial\t開いた\tOpened\n");
  EXPECT_EQ(GimmickItems::GetGimmickItemFromId("gimmick004"),
            (GimmickItem{"gimmick004", "説明", "Dial", "開いた", "Opened"}));

  SpareItems::LoadFromText("spare009\t棚\tA shelf\n");
  EXPECT_EQ(SpareItems::GetSpareItemAtIndex(SpareItems::GetSpareItemIndexFromId("spare009")),
            (SpareItem{"spare009", "棚", "A shelf"}));
  EXPECT_EQ(SpareItems::GetSpareItemFromId("spare009"), (SpareItem{"spare009", "棚", "A shelf"}));

  HintItems::LoadFromText("hint01\t題\tTitle\tヒント\tHint\t答え\tAnswer\n");
  // The row has seven cells for the seven texts. The two flags at the end don't come from the
  // table and start out false.
  EXPECT_EQ(HintItems::GetHintItemAtIndex(0),
            (HintItem{"hint01", "題", "Title", "ヒント", "Hint", "答え", "Answer", false, false}));

  KeyItems::LoadFromText("item001\ticon\t名\tName\t説明\tText\t1\t\t\n");
  ASSERT_TRUE(KeyItems::GetKeyItemFromId("item001").has_value());
  EXPECT_EQ(KeyItems::GetKeyItemFromId("item001")->keyNameEN, "Name");
  EXPECT_EQ(KeyItems::GetKeyItemFromId("item002"), std::nullopt);

  StoryItems::LoadFromText("story001\t3\t行\tLine\n");
  EXPECT_EQ(StoryItems::GetStoryItemFromId("story001"), (StoryItem{"story001", 3, "行", "Line"}));
}

TEST(StoryPages, RowsOfOneNumberFormAPageInTableOrder) {
  // storyA's rows are numbered 1, 1, 2 and give the pages {a, b} and {c}. The storyB row in
  // between has the same number but neither joins the page nor breaks it. The second argument
  // selects the Japanese column when true and the English one when false.
  StoryItems::LoadFromText(
      "storyA\t1\ta-jp\ta\n"
      "storyB\t1\tx-jp\tx\n"
      "storyA\t1\tb-jp\tb\n"
      "storyA\t2\tc-jp\tc\n");
  EXPECT_EQ(PageLines(StoryItems::GetStoryListFromId("storyA", false)),
            (std::vector<Lines>{{"a", "b"}, {"c"}}));
  EXPECT_EQ(PageLines(StoryItems::GetStoryListFromId("storyA", true)),
            (std::vector<Lines>{{"a-jp", "b-jp"}, {"c-jp"}}));
  EXPECT_EQ(PageLines(StoryItems::GetStoryListFromId("storyB", false)), (std::vector<Lines>{{"x"}}));
  EXPECT_TRUE(StoryItems::GetStoryListFromId("storyC", false).empty());
}

// A new page starts whenever the number differs from that of the story's previous row, so the
// numbers serve to detect changes and not to sort.
TEST(StoryPages, PagesAreNotSortedAndLeadingPageZeroIsDropped) {
  // The numbers run 0, 1, 1, 2, 1, 0. The leading 0 opens no page and its line is lost; then 1, 1
  // share a page, 2 opens the next, the returning 1 opens a third instead of joining the first,
  // and the final 0 counts as a change and opens a fourth.
  StoryItems::LoadFromText(
      "story001\t0\t\tlost\n"
      "story001\t1\t\tone\n"
      "story001\t1\t\tone more\n"
      "story001\t2\t\ttwo\n"
      "story001\t1\t\tone again\n"
      "story001\t0\t\tzero after pages\n");
  EXPECT_EQ(PageLines(StoryItems::GetStoryListFromId("story001", false)),
            (std::vector<Lines>{{"one", "one more"}, {"two"}, {"one again"}, {"zero after pages"}}));
}

}  // namespace
}  // namespace velmora
