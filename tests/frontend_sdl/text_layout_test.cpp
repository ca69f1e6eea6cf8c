/*
 * Tests line breaking, alignment and UTF-8 conversion without a font: TestAdvance supplies the
 * character widths, so they can be counted by hand. A table of short texts fixes the exact lines
 * expected, and a longer Japanese passage is laid out at many widths to check rules that hold
 * wherever the breaks fall. The remaining tests cover line widths, alignment offsets and malformed
 * bytes.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::platform {
namespace {

// Full-width characters are 2 units wide, everything else 1, so widths are easy to read.
float TestAdvance(char32_t c) { return c >= 0x2E80 ? 2.0f : 1.0f; }

std::vector<std::string> Lines(std::string_view text, float width) {
  std::vector<std::string> out;
  for (const TextLine& line : LayoutText(text, width, TestAdvance)) out.push_back(line.text);
  return out;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Width is in TestAdvance units, and 0 turns wrapping off.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrapCase; failures then show the case name instead of raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereExpected) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(Lines(c.text, c.width), c.expected);
}

// At width 6 three full-width characters fit. Taking 「あい would leave 」 to open the next line, so い
// goes down with it: 「あ, then い」で, then す. In 鍵keyを at width 4, 鍵 and key need 2 + 3, so the word
// moves down whole.
INSTANTIATE_TEST_SUITE_P(
    Layout, WrapTest,
    ::testing::Values(
        WrapCase{"NoWrapWithoutWidth", "one two three", 0.0f, {"one two three"}},
        WrapCase{"LatinAtSpaces", "one two three", 8.0f, {"one two", "three"}},
        WrapCase{"SpacesDroppedAtBreak", "ab   cd", 3.0f, {"ab", "cd"}},
        WrapCase{"LongWordSplitsBetweenLetters", "abcdefgh", 3.0f, {"abc", "def", "gh"}},
        WrapCase{"ExplicitLineFeeds", "a\nb\n\nc", 0.0f, {"a", "b", "", "c"}},
        WrapCase{"CarriageReturnLineFeed", "a\r\nb", 0.0f, {"a", "b"}},
        WrapCase{"LineFeedAndWrap", "abc def\ngh", 4.0f, {"abc", "def", "gh"}},
        WrapCase{"JapaneseAnywhere", "あいうえお", 6.0f, {"あいう", "えお"}},
        // The full stop would open the second line: the character before it moves down too.
        WrapCase{"FullStopNeverStartsLine", "あいう。", 6.0f, {"あい", "う。"}},
        WrapCase{"CommaNeverStartsLine", "あいう、え", 6.0f, {"あい", "う、え"}},
        WrapCase{"SmallKanaNeverStartsLine", "きゃきゅきょ", 6.0f, {"きゃ", "きゅ", "きょ"}},
        WrapCase{"LongVowelNeverStartsLine", "あいカー", 6.0f, {"あい", "カー"}},
        WrapCase{"ClosingBracketNeverStartsLine", "「あい」です", 6.0f, {"「あ", "い」で", "す"}},
        WrapCase{"OpeningBracketNeverEndsLine", "あい「う」", 6.0f, {"あい", "「う」"}},
        WrapCase{"MixedScriptsAtSpace", "鍵 key を", 6.0f, {"鍵 key", "を"}},
        WrapCase{"LatinWordKeptWholeBesideKanji", "鍵keyを", 4.0f, {"鍵", "key", "を"}},
        WrapCase{"EmptyText", "", 10.0f, {""}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, NoLineOfAWrappedParagraphBreaksTheJapaneseRules) {
  const std::string text =
      "「扉の向こうに、何かがいる。」彼女はそう言って、小さな鍵をポケットにしまった。"
      "ちょっと待って！ライトはどこ？ーーそれきり、廊下は静かになった。";
  // The run こ？ーー takes 8 units, so it just fits on a line at the narrowest width tried.
  for (float width = 8.0f; width <= 40.0f; width += 2.0f) {
    const auto lines = LayoutText(text, width, TestAdvance);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::u32string line = DecodeUtf8(lines[i].text);
      ASSERT_FALSE(line.empty()) << "width " << width;
      EXPECT_LE(lines[i].width, width) << "width " << width << " line " << lines[i].text;
      // The start of the first line and the end of the last are the text's own, not breaks, so
      // they are exempt.
      if (i > 0) {
        EXPECT_FALSE(IsLineStartForbidden(line.front())) << "width " << width << ": " << lines[i].text;
      }
      if (i + 1 < lines.size()) {
        EXPECT_FALSE(IsLineEndForbidden(line.back())) << "width " << width << ": " << lines[i].text;
      }
      joined += lines[i].text;
    }
    // Plain joining restores the text because it holds no spaces or line feeds, which a break
    // would drop.
    EXPECT_EQ(joined, text) << "no character is lost at width " << width;
  }
}

TEST(TextLayout, LineWidthsComeFromTheMeasure) {
  const auto lines = LayoutText("ab あ", 0.0f, TestAdvance);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].width, 5.0f);
}

TEST(TextLayout, AlignmentOffsets) {
  EXPECT_FLOAT_EQ(AlignedLineX(TextAlignment::Left, 100.0f, 40.0f), 0.0f);
  EXPECT_FLOAT_EQ(AlignedLineX(TextAlignment::Center, 100.0f, 40.0f), 30.0f);
  EXPECT_FLOAT_EQ(AlignedLineX(TextAlignment::Right, 100.0f, 40.0f), 60.0f);
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
  const std::string text = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x94\x91";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // The literal is split because \xFFb would be read as a single hex escape.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
  // A sequence cut short gives one replacement character, not one for each of its bytes.
  EXPECT_EQ(DecodeUtf8("a\xE3\x81"), U"a\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xE3(b"), U"\uFFFD(b");
}

}  // namespace
}  // namespace velmora::platform
