/*
 * Holds the project's own JSON reader and writer against nlohmann::ordered_json, which serves as
 * the reference. The same texts go through both, and they must agree on the value, on the written
 * string and on what is refused. Nesting depth and text that is not UTF-8 are checked against
 * fixed expectations instead.
 */
#include "data/save/compact_json.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

TEST(CompactJson, ReadsAsTheLibraryDoes) {
  // The integers sit at the edges of 64 bits: 18446744073709551615 still fits an unsigned value,
  // while one more, or -9223372036854775809, becomes a floating-point number in the library.
  const char* texts[] = {
      R"({"a":[1,-2,3.5e-3,18446744073709551615,18446744073709551616,-9223372036854775809,-0,true,false,null]})",
      R"({"s":"\u00e9\ud83d\ude00 \n\t\b\f\r \"\\\/ \u0001 \u001f \u007f"})",
      "{\"jp\":\"受付の机\",\"e\":\"\xF0\x9F\x98\x80\"}",
      R"( [ {} , [] , "" , 0 , 1E2 , -1e-2 ] )",
      R"({"dup":1,"other":2,"dup":3})",
      "\xEF\xBB\xBF{\"bom\":true}",
  };
  for (const char* text : texts) {
    std::string error;
    const std::optional<Json> ours = ParseJson(text, &error);
    ASSERT_TRUE(ours) << text << ": " << error;
    const Json theirs = Json::parse(text);
    EXPECT_EQ(*ours, theirs) << text;
  }
}

TEST(CompactJson, WritesStringsAsTheLibraryDoes) {
  // The last text gives its length because a zero byte would otherwise end it after the a.
  const std::string texts[] = {
      "", "plain", "\u00e9\U0001F600 \n\t\b\f\r \"\\/ \x01 \x1f \x7f", "受付の机", std::string("a\0b", 3),
  };
  for (const std::string& text : texts) {
    std::string ours;
    AppendJsonString(text, ours);
    EXPECT_EQ(ours, Json(text).dump()) << text;
  }
}

TEST(CompactJson, RefusesWhatTheLibraryRefuses) {
  // The byte sequences near the end break UTF-8 in different ways: a stray byte, an overlong form,
  // an encoded surrogate, a value above U+10FFFF and a cut-off character.
  const std::string_view texts[] = {
      "",
      " ",
      "{",
      "{\"a\"}",
      "{\"a\":}",
      "{\"a\":1,}",
      "[1,]",
      "[1 2]",
      "01",
      "1.",
      ".5",
      "1e",
      "+1",
      "-",
      "tru",
      "nul",
      "\"open",
      "\"\\x\"",
      "\"\\u12\"",
      "\"\\ud800\"",
      "\"\\udc00\"",
      "\"\t\"",
      "\"\x1f\"",
      "\"\xff\"",
      "\"\xc0\xaf\"",
      "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xe6\x9c\"",
      "{} {}",
      "1e400",
      std::string_view("\"a\0b\"", 5),
      "[\"\xe6\x9c\x89\xe6\x9c\"]",
  };
  for (const std::string_view text : texts) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error)) << '"' << text << '"';
    EXPECT_NE(error.find("at byte"), std::string::npos) << '"' << text << '"';
    // Passing false turns exceptions off, so the library returns a discarded value for bad text.
    EXPECT_TRUE(Json::parse(text, nullptr, false).is_discarded()) << '"' << text << "\" is JSON after all";
  }
}

TEST(CompactJson, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
  // These brackets are never closed either, so the message check makes sure that depth stopped the
  // reader and not the end of the text.
  const std::string deep(100000, '[');
  std::string error;
  EXPECT_FALSE(ParseJson(deep, &error));
  EXPECT_NE(error.find("nesting too deep"), std::string::npos);
  // The limit is inclusive: exactly MAX_JSON_DEPTH levels are read.
  const std::string fine = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
  EXPECT_TRUE(ParseJson(fine, nullptr));
}

TEST(CompactJson, TextsThatAreNotUtf8AreWrittenWithReplacements) {
  // The literals are split before the a because a hex escape would take it as a further digit. EF
  // BF BD is U+FFFD, written once for each bad byte here.
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"ok\xff"
       "a\"",
       "\"ok\xEF\xBF\xBD"
       "a\\\"\""},
      {"k\xc3", "\"k\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    std::string ours;
    AppendJsonString(c.text, ours);
    EXPECT_EQ(ours, c.written);
  }
}

}  // namespace
}  // namespace velmora
