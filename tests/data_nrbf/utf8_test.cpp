/*
 * Runs ToValidUtf8 over valid and broken byte strings and compares the result with the expected
 * text. Valid input, including the empty string and an embedded zero byte, comes back unchanged,
 * while broken parts turn into replacement characters.
 */
#include "data/encoding/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The UTF-8 encoding of U+FFFD, the replacement character.
constexpr const char* kBad = "\xEF\xBF\xBD";

struct Utf8Case {
  std::string input;
  std::string expected;
};

void PrintTo(const Utf8Case& text, std::ostream* out) { *out << text.input.size() << " bytes"; }

class ToValidUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(ToValidUtf8Test, ReplacesEachMaximalIllFormedPart) {
  EXPECT_EQ(ToValidUtf8(GetParam().input), GetParam().expected);
}

// The string with a zero byte is built with an explicit length, as a plain literal would end at
// the zero. The number of replacements is the point of the broken cases: E0 80 AF gives three
// because 80 cannot follow E0, while E8 84 is a valid beginning and gives one.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToValidUtf8Test,
    testing::Values(Utf8Case{"", ""}, Utf8Case{"keM01 ke013A", "keM01 ke013A"},
                    Utf8Case{"\xE8\x84\xB1\xE5\x87\xBA", "\xE8\x84\xB1\xE5\x87\xBA"},
                    Utf8Case{"\xF0\x9F\x94\x91", "\xF0\x9F\x94\x91"},
                    Utf8Case{std::string("a\0b", 3), std::string("a\0b", 3)},
                    Utf8Case{"\xFF", kBad},
                    Utf8Case{"a\x80"
                             "b",
                             std::string("a") + kBad + "b"},
                    // overlong forms
                    Utf8Case{"\xC0\xAF", std::string(kBad) + kBad},
                    Utf8Case{"\xE0\x80\xAF", std::string(kBad) + kBad + kBad},
                    // a surrogate and a code point past U+10FFFF
                    Utf8Case{"\xED\xA0\x80", std::string(kBad) + kBad + kBad},
                    Utf8Case{"\xF4\x90\x80\x80", std::string(kBad) + kBad + kBad + kBad},
                    // sequences cut short count as one part
                    Utf8Case{"\xE8\x84", kBad}, Utf8Case{"\xE8\x84z", std::string(kBad) + "z"},
                    Utf8Case{"\xF0\x9F\x94", kBad}));

}  // namespace
}  // namespace velmora
