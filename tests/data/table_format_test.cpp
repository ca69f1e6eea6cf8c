/*
 * Pins down how tab-separated table text becomes records, from the small parts up to whole tables.
 * The first tests split rows and cells and convert single cells; the later ones send complete rows
 * through Parse, which returns records together with problems, and through LoadFromText and
 * InitProcess, which fill a table's static list. That list outlives a test, so each test that
 * reads one loads it first.
 */
#include "data/tables/table_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/key_items.h"
#include "data/tables/room_items.h"
#include "data/tables/spare_items.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using Rows = std::vector<std::string_view>;

// The views refer to string literals, which live as long as the program, so cases can hold them
// without copying.
struct RowCase {
  const char* name;
  std::string_view text;
  Rows rows;
};

// LF works as a terminator, not a separator: "a\tb\nc\td" gives one row because nothing ends the
// second. Files must therefore close their last line, or that row is lost.
TEST(TableFormat, RowsAreThePiecesThatAnLfEnds) {
  const RowCase cases[] = {
      {"one row with its LF", "a\tb\n", {"a\tb"}},
      {"the same row without its LF is lost", "a\tb", {}},
      {"only rows ending in LF count", "a\tb\nc\td", {"a\tb"}},
      {"empty text", "", {}},
      {"CR stays in the row", "a\tb\r\nc\r\n", {"a\tb\r", "c\r"}},
      {"a lone CR separates nothing", "a\rb\n", {"a\rb"}},
      {"blank line is an empty row", "\n\n", {"", ""}},
      {"no header row", "keyId\tname\nitem001\tx\n", {"keyId\tname", "item001\tx"}},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(SplitTableRows(c.text), c.rows) << c.name;
  }
}

TEST(TableFormat, CellsAreSplitAtEveryTabAndKeptExactly) {
  // Neighbouring tabs enclose an empty cell, so this text has three cells, with blanks and CR
  // kept. Even an empty row has one cell, and quotes and commas have no special meaning here.
  EXPECT_EQ(SplitTableCells(" a \t\tb\r"), (Rows{" a ", "", "b\r"}));
  EXPECT_EQ(SplitTableCells(""), (Rows{""}));
  EXPECT_EQ(SplitTableCells("a,b\t\"c\""), (Rows{"a,b", "\"c\""}));
}

// Whitespace around the number is tolerated, and one sign directly before the digits. Anything
// else, including values beyond int such as 2147483648, gives no value instead of 0, so a bad cell
// can't pass for a real zero.
TEST(TableFormat, IntegerCells) {
  const struct {
    std::string_view cell;
    std::optional<int> value;
  } cases[] = {
      {"12", 12},
      {" -3 ", -3},
      {"+7", 7},
      {"\t5\r", 5},
      {"007", 7},
      {"-2147483648", -2147483648},
      {"2147483647", 2147483647},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt},
      {"3x", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"+", std::nullopt},
      {"- 1", std::nullopt},
      {"2147483648", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTableInt(c.cell), c.value) << '"' << c.cell << '"';
  }
}

// An empty cell means no list at all, while "," is a list of two empty ids, since n commas make n
// + 1 entries. Blanks around an id are kept, unlike those around numbers, and would make the id
// differ from its trimmed form.
TEST(TableFormat, IdListCells) {
  using Ids = std::vector<std::string>;
  const struct {
    std::string_view cell;
    std::optional<Ids> ids;
  } cases[] = {
      {"", std::nullopt},
      {"item001", Ids{"item001"}},
      {"item001,item002", Ids{"item001", "item002"}},
      {"item001,", Ids{"item001", ""}},
      {",", Ids{"", ""}},
      {" item001 ,item002", Ids{" item001 ", "item002"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTableIdList(c.cell), c.ids) << '"' << c.cell << '"';
  }
}

TEST(TableFormat, OnlyExactlyYMarksACloseUpView) {
  const struct {
    std::string_view cell;
    bool subRoom;
  } cases[] = {{"Y", true}, {"y", false}, {"Y ", false}, {" Y", false},
               {"", false}, {"N", false}, {"YES", false}};
  for (const auto& c : cases) {
    // The id and four tabs put the tested cell in the fifth column, where a room row has its
    // close-up flag.
    const std::string text = "bg_game01_01a\t\t\t\t" + std::string(c.cell) + "\tJP\tEN\n";
    const ParsedTable<RoomItem> table = RoomItems::Parse(text);
    ASSERT_EQ(table.records.size(), 1u) << '"' << c.cell << '"';
    EXPECT_EQ(table.records[0].subRoomFlag, c.subRoom) << '"' << c.cell << '"';
  }
}

// Since rows end at LF alone, a file with CRLF line ends leaves the CR in the row's final cell.
// The earlier cells are unaffected.
TEST(TableFormat, CrBeforeLfStaysInTheLastCell) {
  const ParsedTable<RoomItem> table =
      RoomItems::Parse("bg_game01_01\tbg_game01_02\t\tbg_game01_03\t\t受付\tReception\r\n");
  ASSERT_EQ(table.records.size(), 1u);
  EXPECT_EQ(table.records[0].roomNameEN, "Reception\r");
  EXPECT_EQ(table.records[0].roomNameJP, "受付");
  EXPECT_EQ(table.records[0].backRoomId, "");
}

TEST(TableFormat, ItemRowFillsEveryColumn) {
  // The first row has eleven cells, two more than the nine columns, and the surplus is ignored
  // without a problem. The second has exactly nine, with empty descriptions and no synthesis list.
  const ParsedTable<KeyItem> table = KeyItems::Parse(
      "item009\ticon_key\t鍵\tKey\t古い鍵。\tAn old key.\t 2 \titem010,item011\t\textra\tcells\n"
      "item010\ticon_box\t箱\tBox\t\t\t1\t\titem009,\n");
  ASSERT_TRUE(table.problems.empty());
  ASSERT_EQ(table.records.size(), 2u);
  const KeyItem& key = table.records[0];
  EXPECT_EQ(key.keyId, "item009");
  EXPECT_EQ(key.keyIconFileName, "icon_key");
  EXPECT_EQ(key.keyNameJP, "鍵");
  EXPECT_EQ(key.keyNameEN, "Key");
  EXPECT_EQ(key.keyDescriptionJP, "古い鍵。");
  EXPECT_EQ(key.keyDescriptionEN, "An old key.");
  EXPECT_EQ(key.keyCount, 2);
  EXPECT_EQ(key.keySynthesisItemIdList, (std::vector<std::string>{"item010", "item011"}));
  EXPECT_FALSE(key.keyMaterialItemIdList.has_value()) << "an empty cell leaves the list absent, not empty";
  const KeyItem& box = table.records[1];
  EXPECT_FALSE(box.keySynthesisItemIdList.has_value());
  EXPECT_EQ(box.keyMaterialItemIdList, (std::vector<std::string>{"item009", ""}));
}

TEST(TableFormat, MalformedRowsAreReportedAndSkipped) {
  // The capture must exist before the load, or the messages would be gone by the time they are
  // counted.
  testing::LogCapture log;
  // Rows 1 and 4 are good, row 2 stops after four cells and row 3 has a count that is no number. A
  // bad row is passed over without ending the load, so item004 still arrives, directly after
  // item001.
  KeyItems::LoadFromText(
      "item001\ticon\tJP\tEN\tdJP\tdEN\t1\t\t\n"
      "item002\ticon\tJP\tEN\n"
      "item003\ticon\tJP\tEN\tdJP\tdEN\tmany\t\t\n"
      "item004\ticon\tJP\tEN\tdJP\tdEN\t1\t\t\n");
  ASSERT_EQ(KeyItems::keyItems.size(), 2u);
  EXPECT_EQ(KeyItems::keyItems[0].keyId, "item001");
  EXPECT_EQ(KeyItems::keyItems[1].keyId, "item004");
  // Row numbers in messages start at 1 and count bad rows too, so they match the position in the
  // text.
  EXPECT_EQ(log.CountContaining({"Text/items row 2", "4 cells", "needs 9"}), 1);
  EXPECT_EQ(log.CountContaining({"Text/items row 3", "\"many\""}), 1);
  // Exactly two lines in total shows that the good rows log nothing.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(TableFormat, InitProcessReadsItsResourceThroughTheLoader) {
  std::vector<std::string> asked;
  SpareItems::InitProcess([&asked](std::string_view name) -> std::optional<std::string> {
    asked.emplace_back(name);
    return std::string("spare001\t引き出し\tA drawer\n");
  });
  // Comparing the whole list shows that the loader is called once, with this one name.
  EXPECT_EQ(asked, std::vector<std::string>{"Text/spares"});
  ASSERT_EQ(SpareItems::spareItems.size(), 1u);
  EXPECT_EQ(SpareItems::spareItems[0].spareDescriptionEN, "A drawer");

  testing::LogCapture log;
  // The table still holds the row from the first call, so finding it empty shows that a failed
  // load also discards what was there before.
  SpareItems::InitProcess([](std::string_view) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_TRUE(SpareItems::spareItems.empty()) << "a missing resource gives an empty table";
  EXPECT_EQ(log.CountContaining({"Text/spares"}), 1);
}

}  // namespace
}  // namespace velmora
