// Byte-level checks of the shipped tables: the game reads them without any tolerance (rows end
// at LF, cells split at TAB, no trimming), so every slip in the files is a visible fault in play.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "content_paths.h"
#include "raw_table.h"
#include "table_layouts.h"
#include "text_checks.h"

namespace velmora::content_test {
namespace {

// Each test runs once per table layout, with that table's file read afresh.
class ContentTableFormat : public ::testing::TestWithParam<TableLayout> {
 protected:
  void SetUp() override {
    table_ = ReadRawTable(TableFile(GetParam().name));
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a table
    // that was read.
    ASSERT_TRUE(table_.readable) << TableFile(GetParam().name);
  }
  std::string Where(std::size_t row) const {
    // Rows are counted from one in messages, as in an editor; the columns in the messages below
    // are counted from zero.
    return GetParam().name + " row " + std::to_string(row + 1);
  }
  RawTable table_;
};

TEST_P(ContentTableFormat, EndsWithLineFeedAndHasNoCarriageReturn) {
  EXPECT_FALSE(table_.containsCarriageReturn);
  EXPECT_EQ(table_.trailing, "") << "text after the last LF is never read";
  EXPECT_FALSE(table_.rows.empty());
}

TEST_P(ContentTableFormat, EveryRowHasEveryCellAndTheRequiredOnesAreFilled) {
  const auto& layout = GetParam();
  for (std::size_t r = 0; r < table_.rows.size(); ++r) {
    const auto& row = table_.rows[r];
    // Must come before the cells are indexed: a short row would be read past its end. The first
    // row of the wrong width ends the test for this table.
    ASSERT_EQ(row.size(), static_cast<std::size_t>(layout.columns)) << Where(r);
    for (int column : layout.requiredColumns) {
      EXPECT_FALSE(row[column].empty()) << Where(r) << " column " << column;
    }
    for (std::size_t c = 0; c < row.size(); ++c) {
      const auto& cell = row[c];
      EXPECT_TRUE(IsValidUtf8(cell)) << Where(r) << " column " << c;
      // Optional cells may be empty, and front() and back() need at least one character.
      if (!cell.empty()) {
        EXPECT_NE(cell.front(), ' ') << Where(r) << " column " << c << ": cells are not trimmed";
        EXPECT_NE(cell.back(), ' ') << Where(r) << " column " << c << ": cells are not trimmed";
      }
    }
  }
}

TEST_P(ContentTableFormat, IdsAreWellFormedAndUnique) {
  const std::regex form(GetParam().idPattern);
  std::set<std::string> seen;
  for (std::size_t r = 0; r < table_.rows.size(); ++r) {
    const auto& id = table_.rows[r][0];
    // regex_match takes the whole cell, so extra characters before or after an id fail.
    EXPECT_TRUE(std::regex_match(id, form)) << Where(r) << ": " << id;
    // Repeated story ids are expected, but their form has been checked above.
    if (GetParam().name == "stories") continue;  // a story has one row per line
    EXPECT_TRUE(seen.insert(id).second) << Where(r) << ": duplicate " << id
                                        << " (lookups only ever find the first)";
  }
}

TEST_P(ContentTableFormat, TextsAreWrittenInBothLanguages) {
  for (std::size_t r = 0; r < table_.rows.size(); ++r) {
    const auto& row = table_.rows[r];
    // Skipped because the column numbers of the pairs may lie outside such a row;
    // EveryRowHasEveryCellAndTheRequiredOnesAreFilled reports it.
    if (row.size() != static_cast<std::size_t>(GetParam().columns)) continue;
    // A pair holds the column of the Japanese text and that of its English counterpart. Both must
    // be free of placeholder markers.
    for (const auto& [jp, en] : GetParam().textPairs) {
      const auto& japanese = row[jp];
      const auto& english = row[en];
      EXPECT_TRUE(ContainsJapanese(japanese)) << Where(r) << " Japanese: " << japanese;
      EXPECT_FALSE(ContainsJapanese(english)) << Where(r) << " English: " << english;
      EXPECT_NE(japanese, english) << Where(r);
      EXPECT_EQ(PlaceholderMarker(japanese), "") << Where(r) << ": " << japanese;
      EXPECT_EQ(PlaceholderMarker(english), "") << Where(r) << ": " << english;
    }
  }
}

// The table's name becomes part of the test's name, so layout names must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ContentTableFormat, ::testing::ValuesIn(TableLayouts()),
                         [](const auto& info) { return info.param.name; });

TEST(ContentTextChecks, CatchStandInsButNotOrdinaryWords) {
  struct Case {
    const char* text;
    bool flagged;
  };
  const Case cases[] = {
      {"TODO", true},          {"tbd: name", true},     {"xxx", true},
      {"???", true},           {"仮テキスト", true},    {"outbid the todos", false},
      {"A rusty key.", false}, {"錆びた鍵だ。", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceholderMarker(c.text) != "", c.flagged) << c.text;
}

TEST(ContentTextChecks, RecogniseJapaneseAndBrokenUtf8) {
  EXPECT_TRUE(ContainsJapanese("カギ"));
  EXPECT_TRUE(ContainsJapanese("鍵"));
  // The dash, curly quotes and ellipsis are outside ASCII but common in English, so a plain test
  // for non-ASCII bytes would be wrong.
  EXPECT_FALSE(ContainsJapanese("Key — “old”…"));
  EXPECT_TRUE(IsValidUtf8("……。"));
  // E3 opens a three-byte sequence, and here the third byte is lacking.
  EXPECT_FALSE(IsValidUtf8("\xE3\x81"));
  // An overlong form: two bytes for "/", which fits in one, and UTF-8 forbids that.
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
}

}  // namespace
}  // namespace velmora::content_test
