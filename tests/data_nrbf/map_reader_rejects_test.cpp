/*
 * Checks that damaged or foreign input makes the map readers fail with an empty map instead of a
 * partial one. Most streams start as a real fixture or as the output of the test builder and are
 * then patched at one spot, so that a single rule is broken and the rest stays readable. The
 * helpers make those patches, and the Corrupt table pairs each stream with a part of the error it
 * must cause. Truncated streams and bad texts are checked only for failing, not for the reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/nrbf/byte_writer.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/nrbf/map_reader.h"
#include "dictionary_streams.h"
#include "fixture_files.h"

namespace velmora {
namespace {

using test::AsBytes;
using test::Replaced;

// The stream most patches start from. Their patterns rely on its ids: 1 for the dictionary, 2 for
// the comparer, 3 for the pair array, -4 and -6 for the pairs, 5 and 7 for the keys.
Bytes Flags() { return test::FixtureBytes("dict_string_bool_2_mono68.bin"); }

Bytes Int32Bytes(std::int32_t value) {
  nrbf::ByteWriter out;
  out.Int32(value);
  return out.Take();
}

Bytes Concat(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Replaces every occurrence of `from` at or after the `skip`-th one.
Bytes ReplacedFrom(Bytes bytes, std::string_view from, std::string_view to, int skip) {
  // Counting starts at zero, so a skip of 2 leaves the first two occurrences alone.
  std::size_t at = 0;
  for (int seen = 0;; ++seen) {
    const auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(),
                                from.begin(), from.end());
    if (it == bytes.end()) return bytes;
    at = static_cast<std::size_t>(it - bytes.begin());
    if (seen >= skip) bytes = Replaced(std::move(bytes), AsBytes(from), AsBytes(to), at);
    // Skipped matches are stepped over by this length too, so `from` and `to` should be equally
    // long. That also keeps the length written before each patched string correct.
    at += to.size();
  }
}

// The string record of the first key: its type, id 5, the length 5 and the first letter. Patches
// to the length leave "lpha" in place behind it.
const Bytes kAlphaString = {0x06, 0x05, 0x00, 0x00, 0x00, 0x05, 'a'};
// The count 4 alone could match elsewhere, so the pattern takes in the first member name with its
// length byte 7.
const Bytes kDictionaryMemberCount = Concat({0x04, 0x00, 0x00, 0x00, 0x07}, AsBytes("Version"));
// The last four bytes are the array length, here 2; WithArrayLength cuts them off and puts its own
// in their place.
const Bytes kArrayHeader = {0x07, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01,
                            0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
// The hash size 3 is found through the comparer reference, which is the value written just before
// it.
const Bytes kHashSize = {0x09, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};

Bytes WithArrayLength(std::int32_t length) {
  Bytes header(kArrayHeader.begin(), kArrayHeader.end() - 4);
  return Replaced(Flags(), kArrayHeader, Concat(header, Int32Bytes(length)));
}

Bytes WithoutHeader() {
  const Bytes stream = Flags();
  // The header is one type byte and four 32-bit numbers, 1 + 4 * 4 = 17 bytes.
  return Bytes(stream.begin() + 17, stream.end());
}

Bytes WithHashSize(std::int32_t size) {
  return Replaced(Flags(), kHashSize, Concat({0x09, 0x02, 0x00, 0x00, 0x00}, Int32Bytes(size)));
}

// Pairs whose value member holds ints while every type name still says bool.
Bytes IntValuesUnderBoolNames() {
  // The three bytes after the name are the types of key and value and then the primitive type of
  // the value, changed here from bool to int.
  Bytes stream = Replaced(Flags(), Concat(AsBytes("value"), {0x01, 0x00, 0x01}),
                          Concat(AsBytes("value"), {0x01, 0x00, 0x08}));
  // Each value grows from one byte to four to match the new type, or the reader would lose its
  // place and fail for another reason. The second pattern includes the end record 0x0B, which must
  // stay last.
  stream = Replaced(std::move(stream), AsBytes("ha\x01"), Concat(AsBytes("ha"), {1, 0, 0, 0}));
  return Replaced(std::move(stream), Concat(AsBytes("beta"), {0x00, 0x0B}),
                  Concat(AsBytes("beta"), {0, 0, 0, 0, 0x0B}));
}

// The stream of the test builder with library records between the others, the second one given
// the id of the first.
Bytes TwoLibrariesWithOneId() {
  test::DictionaryStream shape;
  shape.librariesBetweenRecords = true;
  shape.entries = {{"k1", 1}, {"k2", 0}};
  // Build numbers its libraries from 100, so 101 is the one written between the dictionary and the
  // comparer.
  return Replaced(test::Build(shape), {0x0C, 101, 0, 0, 0}, {0x0C, 100, 0, 0, 0});
}

// A comparer that carries a member of its own, as a comparer other than the default one would.
Bytes ComparerWithAMember() {
  test::DictionaryStream shape;
  shape.entries = {{"k1", 1}};
  const std::string comparer =
      "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " + shape.assembly + "]]";
  nrbf::ByteWriter member;
  member.Int32(1);
  member.String("seed");
  member.Byte(0);  // a primitive
  member.Byte(8);  // an int
  member.Int32(7);
  nrbf::ByteWriter name;
  name.String(comparer);
  // The comparer name also stands in the dictionary's member types, but there the type byte 8 of
  // the hash size follows it. The four zero bytes, a member count of 0, therefore pick out the
  // comparer's own record, and the new member takes the place of that count.
  return Replaced(test::Build(shape), Concat(name.bytes(), {0, 0, 0, 0}), Concat(name.bytes(), member.bytes()));
}

Bytes DuplicateKeys() {
  test::DictionaryStream shape;
  shape.entries = {{"k1", 1}, {"k2", 0}};
  // The replacement has the same length, so the string's length byte still holds and only the
  // repeated key is wrong.
  return Replaced(test::Build(shape), AsBytes("k2"), AsBytes("k1"));
}

// Classes nested inside one another far deeper than any call stack would allow.
Bytes DeeplyNested() {
  const Bytes header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  nrbf::ByteWriter body;
  body.Byte(4);
  body.Int32(1);
  body.String("Nest");
  body.Int32(1);
  body.String("inner");
  body.Byte(2);  // of type object: each value is a record
  constexpr std::int32_t kDepth = 300000;
  // Every record reuses the class given with id 1 and is the value of the "inner" member still
  // open in the one before. Ids 2 to 300000 add 299999 levels of nine bytes each, about 2.7 MB.
  for (std::int32_t id = 2; id <= kDepth; ++id) {
    body.Byte(1);
    body.Int32(id);
    body.Int32(1);
  }
  // A null closes the innermost member, so the nesting is complete and the stream is well formed
  // up to its end record.
  body.Byte(10);
  body.Byte(11);
  return Concat(header, body.bytes());
}

struct Corrupt {
  // Becomes the test name, so it has to be unique and made of letters, digits or underscores.
  const char* name;
  Bytes stream;
  const char* reason;  // a part of the error text
};

// GoogleTest finds this by argument type and prints the name instead of a dump of the struct.
void PrintTo(const Corrupt& corrupt, std::ostream* out) { *out << corrupt.name; }

class CorruptStreamTest : public testing::TestWithParam<Corrupt> {};

// The reason is compared as well, since a patch that broke something else would also make the read
// fail and hide that the intended check was not reached.
TEST_P(CorruptStreamTest, FailsCleanlyWithAnEmptyMap) {
  const auto read = nrbf::ReadMapStream<bool>(GetParam().stream);
  EXPECT_FALSE(read.ok());
  EXPECT_TRUE(read.map.empty());
  EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
}

// String lengths are stored seven bits to a byte, lowest first. FF FF FF FF 07 gives 2147483647,
// far more than the stream holds; with 0F as the last byte bit 31 is set as well, and the length
// is out of range. 85 80 80 80 80 00 would be a plain 5 but takes a sixth byte. An array length of
// 3 makes the reader look for a third pair where the end record, type 11, stands.
// PairsOfAnotherType skips the dictionary name and the member type, so only the array and its
// pairs disagree with them.
INSTANTIATE_TEST_SUITE_P(
    Streams, CorruptStreamTest,
    testing::Values(
        Corrupt{"Empty", {}, "ends early"}, Corrupt{"NoHeader", WithoutHeader(), "header"},
        Corrupt{"FormatTwo",
                Replaced(Flags(), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04},
                         {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}),
                "is not 1.0"},
        Corrupt{"FormatOneOne",
                Replaced(Flags(), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04},
                         {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04}),
                "1.1 is not 1.0"},
        Corrupt{"ObjectIdZero",
                Replaced(Flags(), {0x04, 0x02, 0x00, 0x00, 0x00}, {0x04, 0x00, 0x00, 0x00, 0x00}),
                "the id 0"},
        Corrupt{"TwoLibrariesWithOneId", TwoLibrariesWithOneId(), "library id 100 is given twice"},
        Corrupt{"ComparerWithAMember", ComparerWithAMember(), "not the default string comparer"},
        Corrupt{"HugeStringLength",
                Replaced(Flags(), kAlphaString,
                         {0x06, 0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}),
                "longer than the"},
        Corrupt{"LengthPastFiveBytes",
                Replaced(Flags(), kAlphaString,
                         {0x06, 0x05, 0x00, 0x00, 0x00, 0x85, 0x80, 0x80, 0x80, 0x80, 0x00, 'a'}),
                "out of range"},
        Corrupt{"NegativeLength",
                Replaced(Flags(), kAlphaString,
                         {0x06, 0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}),
                "out of range"},
        Corrupt{"HugeMemberCount",
                Replaced(Flags(), kDictionaryMemberCount,
                         Concat({0xFF, 0xFF, 0xFF, 0x7F, 0x07}, AsBytes("Version"))),
                "members"},
        Corrupt{"NegativeMemberCount",
                Replaced(Flags(), kDictionaryMemberCount,
                         Concat({0xFF, 0xFF, 0xFF, 0xFF, 0x07}, AsBytes("Version"))),
                "members"},
        Corrupt{"HugeArrayLength", WithArrayLength(0x7FFFFFFF), "elements"},
        Corrupt{"NegativeArrayLength", WithArrayLength(-1), "elements"},
        Corrupt{"ArrayLengthTooLong", WithArrayLength(3), "record type 11"},
        Corrupt{"HashSizeBelowCount", WithHashSize(1), "smaller than"},
        Corrupt{"HashSizeZeroWithPairs", WithHashSize(0), "smaller than"},
        Corrupt{"NegativeHashSize", WithHashSize(-3), "negative"},
        Corrupt{"ReferenceToNothing",
                Replaced(Flags(), {0x09, 0x03, 0x00, 0x00, 0x00}, {0x09, 0x63, 0x00, 0x00, 0x00}),
                "does not contain"},
        Corrupt{"IdGivenTwice",
                Replaced(Flags(), {0x06, 0x07, 0x00, 0x00, 0x00}, {0x06, 0x05, 0x00, 0x00, 0x00}),
                "given twice"},
        Corrupt{"MethodCallRecord",
                Replaced(Flags(), {0x04, 0x02, 0x00, 0x00, 0x00}, {0x15, 0x02, 0x00, 0x00, 0x00}),
                "record type 21"},
        Corrupt{
            "NullsInTheArray",
            Replaced(Flags(), {0x01, 0xFA, 0xFF, 0xFF, 0xFF, 0xFC, 0xFF, 0xFF, 0xFF}, {0x0D, 0x01}),
            "record type 13"},
        Corrupt{"EndInsideTheArray",
                Replaced(Flags(), {0x06, 0x07, 0x00, 0x00, 0x00, 0x04, 'b', 'e', 't', 'a', 0x00},
                         {0x0B}),
                "record type 11"},
        Corrupt{"RootIsTheComparer",
                Replaced(Flags(), {0x00, 0x01, 0x00, 0x00, 0x00}, {0x00, 0x02, 0x00, 0x00, 0x00}),
                "GenericEqualityComparer"},
        Corrupt{"RootMissing",
                Replaced(Flags(), {0x00, 0x01, 0x00, 0x00, 0x00}, {0x00, 0x50, 0x00, 0x00, 0x00}),
                "root object is missing"},
        Corrupt{"BoolStoredAsTwo", Replaced(Flags(), AsBytes("ha\x01"), AsBytes("ha\x02")),
                "stored as 2"},
        Corrupt{"UnknownComparer", ReplacedFrom(Flags(), "EqualityComparer", "EqualityCompareX", 0),
                "not the default string comparer"},
        Corrupt{"PairsOfAnotherType", ReplacedFrom(Flags(), "System.Boolean", "System.Decimal", 2),
                "another type"},
        Corrupt{"NullKey",
                Replaced(Flags(), Concat({0x06, 0x05, 0x00, 0x00, 0x00, 0x05}, AsBytes("alpha")),
                         {0x0A}),
                "key is not a string"},
        Corrupt{"UnknownMember", ReplacedFrom(Flags(), "HashSize", "HashSizf", 0),
                "unknown member"},
        Corrupt{"DuplicateKeys", DuplicateKeys(), "given twice"},
        Corrupt{"IntValuesUnderBoolNames", IntValuesUnderBoolNames(), "is not of type bool"},
        Corrupt{"OtherPrimitiveType",
                Replaced(Flags(), {0x00, 0x03, 0x00, 0x03, 0x08}, {0x00, 0x03, 0x00, 0x03, 0x06}),
                "primitive type 6"},
        Corrupt{"DeepNesting", DeeplyNested(), "not a map of strings"}),
    [](const testing::TestParamInfo<Corrupt>& info) { return info.param.name; });

// Each cut lacks at least the last byte, and the full length is left out because it reads well. A
// file added here must end with its end record: bytes after that are not read, so cutting only
// those would still succeed. Both value types are tried, so neither reader may return the pairs it
// has met so far.
TEST(CorruptStreamTest, EveryTruncationOfARealStreamFails) {
  for (const char* file : {"dict_string_bool_2_mono68.bin", "dict_string_int_5_netfx.bin"}) {
    const Bytes stream = test::FixtureBytes(file);
    for (std::size_t length = 0; length < stream.size(); ++length) {
      const Bytes cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
      const auto flags = nrbf::ReadMapStream<bool>(cut);
      const auto numbers = nrbf::ReadMapStream<std::int32_t>(cut);
      ASSERT_FALSE(flags.ok()) << file << " cut at " << length;
      ASSERT_FALSE(numbers.ok()) << file << " cut at " << length;
      ASSERT_TRUE(flags.map.empty() && numbers.map.empty());
    }
  }
}

struct BadText {
  const char* name;
  std::string text;
};

void PrintTo(const BadText& text, std::ostream* out) { *out << text.name; }

class BadTextTest : public testing::TestWithParam<BadText> {};

// Covers the text entry point, where input can fail as base64 or later as a stream; the table does
// not say which, so any error passes.
TEST_P(BadTextTest, DeserializeFailsWithAnEmptyMap) {
  const auto read = DictionaryExtensions::Deserialize<bool>(GetParam().text);
  EXPECT_FALSE(read.ok());
  EXPECT_TRUE(read.map.empty());
}

// The 4096 letters A are valid base64 for 3072 zero bytes, so that case gets past the decoding and
// has to fail in the stream reader.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadTextTest,
    testing::Values(BadText{"Empty", ""}, BadText{"OnlyPadding", "===="},
                    BadText{"Words", "not a map"},
                    BadText{"CutInsideTheDictionary", "AAEAAAD/////AQAAAAAAAAAEAQAAAOEB"},
                    BadText{"HeaderAndEnd", "AAEAAAD/////AQAAAAAAAAAL"},
                    BadText{"Json", "{\"ke001\":true}"},
                    BadText{"ZeroBytes", std::string(4096, 'A')}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora
