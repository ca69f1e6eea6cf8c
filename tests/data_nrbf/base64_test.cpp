/*
 * Checks the Base64 encoder and its strict decoder. Known pairs are tested in both directions,
 * longer byte runs by a round trip, and malformed texts must give no value at all, not a partial
 * result.
 */
#include "data/encoding/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct KnownText {
  std::string bytes;
  std::string base64;
};

// Shows a failing case by its Base64 text, because the bytes may include zeros and other
// unprintable values.
void PrintTo(const KnownText& text, std::ostream* out) { *out << text.base64; }

class Base64KnownTextTest : public testing::TestWithParam<KnownText> {};

TEST_P(Base64KnownTextTest, EncodesAndDecodesTheStandardVectors) {
  EXPECT_EQ(EncodeBase64(GetParam().bytes), GetParam().base64);
  EXPECT_EQ(DecodeBase64ToString(GetParam().base64), GetParam().bytes);
}

// The lengths 0 to 6 go through each padding form twice. The last pair reaches both special
// characters: FB FF 00 splits into the six-bit values 62, 63, 60 and 0, which are +, /, 8 and A.
// Its length is passed explicitly because the zero byte would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(Vectors, Base64KnownTextTest,
                         testing::Values(KnownText{"", ""}, KnownText{"f", "Zg=="},
                                         KnownText{"fo", "Zm8="}, KnownText{"foo", "Zm9v"},
                                         KnownText{"foob", "Zm9vYg=="},
                                         KnownText{"fooba", "Zm9vYmE="},
                                         KnownText{"foobar", "Zm9vYmFy"},
                                         KnownText{std::string("\xFB\xFF\x00", 3), "+/8A"}));

TEST(Base64Test, EveryByteValueSurvivesARoundTrip) {
  Bytes bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  // Steps of 85 give the lengths 0, 85, 170 and 255. Divided by 3 they leave 0, 1, 2 and 0, so no
  // padding, two pads and one pad all occur.
  for (std::size_t length = 0; length <= bytes.size(); length += 85) {
    const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(DecodeBase64(EncodeBase64(part)), part) << length;
  }
}

TEST(Base64Test, SkipsLineBreaksAndBlanksBetweenQuads) {
  EXPECT_EQ(DecodeBase64ToString("Zm9v\r\nYmFy\n"), "foobar");
  EXPECT_EQ(DecodeBase64ToString(" Zm8=\t"), "fo");
}

class Base64RejectTest : public testing::TestWithParam<std::string> {};

TEST_P(Base64RejectTest, GivesNoValue) { EXPECT_FALSE(DecodeBase64(GetParam()).has_value()); }

// Stray bits are those that padding leaves unused: in "Zh==" the h is 33, binary 100001, and its
// low four bits should be zero. Accepting it would let two texts stand for the same byte. The last
// entry has its blank inside a quad, where skipping isn't allowed.
INSTANTIATE_TEST_SUITE_P(Malformed, Base64RejectTest,
                         testing::Values("Z", "Zg", "Zg=", "Zm9vY",
                                         "Zg===", "=Zg=", "Zm9v=", "Z=g=", "Zg==Zg==", "Zg==x",
                                         "Zh==",  // stray bits under two pads
                                         "Zm9=",  // stray bits under one pad
                                         "Zm-v",  // the URL alphabet
                                         "Zm9_", std::string("Zm9v\0", 5), "Zm9v\xC3\xA9",
                                         "Zm 9v=="));

}  // namespace
}  // namespace velmora
