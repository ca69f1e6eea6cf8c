#include <gtest/gtest.h>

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

std::vector<Lines> PageLines(const std::vector<ScenarioList>& pages) {
  std::vector<Lines> lines;
  for (const ScenarioList& page : pages) lines.push_back(page.List);
  return lines;
}

class TableLookup : public ::testing::Test {
 protected:
  void SetUp() override {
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
  const ObjectItem* desk = ObjectItems::GetObjectItemFromId("object001");
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->objectDescriptionEN, "Desk");
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object003"), nullptr);
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("OBJECT001"), nullptr) << "ids compare exactly";
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object001 "), nullptr);
}

TEST_F(TableLookup, PositionOfAnUnknownIdIsTheFirstRow) {
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object002"), 1);
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object001"), 0);
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object999"), 0);
}

TEST_F(TableLookup, AtIndexPastTheEndGivesNothing) {
  ASSERT_NE(ObjectItems::GetObjectItemAtIndex(2), nullptr);
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(2)->objectDescriptionEN, "Second");
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(3), nullptr);
  EXPECT_EQ(ObjectItems::GetObjectItemAtIndex(-1), nullptr);
  EXPECT_EQ(RoomItems::GetRoomItemAtIndex(static_cast<int>(RoomItems::roomItems.size())), nullptr);
}

TEST_F(TableLookup, AnUnknownRoomIdFindsTheFirstRoom) {
  const RoomItem* closeUp = RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId("bg_game01_01a"));
  ASSERT_NE(closeUp, nullptr);
  EXPECT_TRUE(closeUp->subRoomFlag);
  EXPECT_EQ(closeUp->backRoomId, "bg_game01_01");
  const RoomItem* unknown = RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId("bg_game09_09"));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->roomId, "bg_game01_01");
}

TEST_F(TableLookup, AnEmptyTableFindsNothing) {
  ObjectItems::LoadFromText("");
  RoomItems::LoadFromText("no line feed at all");
  EXPECT_EQ(ObjectItems::GetObjectItemFromId("object001"), nullptr);
  EXPECT_EQ(ObjectItems::GetObjectItemIndexFromId("object001"), 0);
  EXPECT_EQ(RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId("bg_game01_01")), nullptr);
}

TEST(TableColumns, EveryTableReadsItsColumnsInOrder) {
  GimmickItems::LoadFromText("gimmick004\t説明\tDial\t開いた\tOpened\n");
  const GimmickItem* gimmick = GimmickItems::GetGimmickItemFromId("gimmick004");
  ASSERT_NE(gimmick, nullptr);
  EXPECT_EQ(*gimmick, (GimmickItem{"gimmick004", "説明", "Dial", "開いた", "Opened"}));

  SpareItems::LoadFromText("spare009\t棚\tA shelf\n");
  ASSERT_NE(SpareItems::GetSpareItemAtIndex(SpareItems::GetSpareItemIndexFromId("spare009")), nullptr);
  EXPECT_EQ(*SpareItems::GetSpareItemFromId("spare009"), (SpareItem{"spare009", "棚", "A shelf"}));

  HintItems::LoadFromText("hint01\t題\tTitle\tヒント\tHint\t答え\tAnswer\n");
  EXPECT_EQ(*HintItems::GetHintItemAtIndex(0),
            (HintItem{"hint01", "題", "Title", "ヒント", "Hint", "答え", "Answer", false, false}));

  KeyItems::LoadFromText("item001\ticon\t名\tName\t説明\tText\t1\t\t\n");
  ASSERT_NE(KeyItems::GetKeyItemFromId("item001"), nullptr);
  EXPECT_EQ(KeyItems::GetKeyItemFromId("item001")->keyNameEN, "Name");
  EXPECT_EQ(KeyItems::GetKeyItemFromId("item002"), nullptr);

  StoryItems::LoadFromText("story001\t3\t行\tLine\n");
  EXPECT_EQ(*StoryItems::GetStoryItemFromId("story001"), (StoryItem{"story001", 3, "行", "Line"}));
}

TEST(StoryPages, RowsOfOneNumberFormAPageInTableOrder) {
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

TEST(StoryPages, PagesAreNotSortedAndLeadingPageZeroIsDropped) {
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
