/*
 * Checks that dictionary streams are read into the right map, whichever runtime or layout they
 * come from. Fixture files give real streams, and the test builder gives layouts that differ in
 * comparer, record order or references. Both kinds go through ExpectMap, which compares entries,
 * order, version and hash size and then makes sure the other value type is refused. One test ties
 * the builder to a fixture byte for byte, which is what gives the built layouts their worth.
 */
#include "data/nrbf/map_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/nrbf/dictionary_extensions.h"
#include "dictionary_streams.h"
#include "fixture_files.h"

namespace velmora {
namespace {

using Entries = std::vector<std::pair<std::string, std::int32_t>>;

template <typename V>
Entries EntriesOf(const OrderedMap<V>& map) {
  // Bools become 0 and 1, so one expected list serves both value types. The vector keeps the order
  // of iteration, so comparing it also checks the order of the map.
  Entries entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, static_cast<std::int32_t>(value));
  return entries;
}

const Entries kTests = {{"Test1", 0}, {"Test2", 1}, {"Test3", 2}, {"Test4", 3}, {"Test5", 4}};

struct RuntimeStream {
  const char* file;
  bool numbers;  // int values rather than bools
  Entries entries;
  std::int32_t version;
  std::int32_t hashSize;
};

void PrintTo(const RuntimeStream& stream, std::ostream* out) { *out << stream.file; }

class RuntimeStreamTest : public testing::TestWithParam<RuntimeStream> {};

// Reads `stream` as a map of V, expecting these entries and numbers, and refuses it as the
// map of the other value type.
template <typename V, typename Other>
void ExpectMap(const Bytes& stream, const Entries& entries, std::int32_t version,
               std::int32_t hashSize) {
  const auto read = nrbf::ReadMapStream<V>(stream);
  // A fatal failure leaves only this helper, not the test that called it; nothing after the call
  // may rely on the map having been read.
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(EntriesOf(read.map), entries);
  EXPECT_EQ(read.map.version(), version);
  EXPECT_EQ(read.map.hashSize(), hashSize);
  // This holds for an empty dictionary too, so the refusal has to come from the declared types, as
  // there are no values to judge by.
  EXPECT_FALSE(nrbf::ReadMapStream<Other>(stream).ok());
}

TEST_P(RuntimeStreamTest, ReadsTheEntriesInOrderWithTheBookkeeping) {
  const RuntimeStream& expected = GetParam();
  const Bytes stream = test::FixtureBytes(expected.file);
  // The value type is a template argument and has to be chosen by a branch, with the other type as
  // the one to be refused.
  if (expected.numbers) {
    ExpectMap<std::int32_t, bool>(stream, expected.entries, expected.version, expected.hashSize);
  } else {
    ExpectMap<bool, std::int32_t>(stream, expected.entries, expected.version, expected.hashSize);
  }
}

// The cases are numbered rather than named because file names contain dots, which test names may
// not; PrintTo shows the file instead. The key of 300 letters needs a length of two bytes, since
// one byte holds at most 127: 300 = 2 * 128 + 44 is stored as AC 02.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RuntimeStreamTest,
    testing::Values(
        RuntimeStream{"dict_string_bool_2_mono68.bin", false, {{"alpha", 1}, {"beta", 0}}, 2, 3},
        RuntimeStream{"dict_string_bool_empty_mono68.bin", false, {}, 0, 0},
        RuntimeStream{"dict_string_bool_longkey_mono68.bin",
                      false,
                      {{std::string(300, 'k'), 1}, {"short", 0}},
                      2,
                      3},
        RuntimeStream{"dict_string_int_2_mono68.bin", true, {{"alpha", 1}, {"beta", -2}}, 2, 3},
        RuntimeStream{"dict_string_int_5_netfx.bin", true, kTests, 5, 7},
        RuntimeStream{"dict_string_int_5_netcore20_nonrandomized.bin", true, kTests, 5, 7}));

// Takes the same data through the base64 step; the getbuffer text must give the same two entries
// as its .bin counterpart.
TEST(MapReaderTest, ReadsTheBase64TextsOfRuntimeStreams) {
  for (const char* file :
       {"dict_string_int_5_netfx.b64", "dict_string_int_5_netcore20_nonrandomized.b64"}) {
    const auto read = DictionaryExtensions::Deserialize<std::int32_t>(test::FixtureText(file));
    ASSERT_TRUE(read.ok()) << file << ": " << read.error;
    EXPECT_EQ(EntriesOf(read.map), kTests) << file;
  }
  const auto whole = DictionaryExtensions::Deserialize<bool>(
      test::FixtureText("dict_string_bool_2_mono68_getbuffer.b64"));
  ASSERT_TRUE(whole.ok()) << whole.error;
  EXPECT_EQ(EntriesOf(whole.map), (Entries{{"alpha", 1}, {"beta", 0}}));
}

// The added bytes start like a header record but are shorter than the 17 bytes one takes, so a
// reader that went on past the end record would fail.
TEST(MapReaderTest, WhatFollowsTheEndRecordIsNotRead) {
  Bytes stream = test::FixtureBytes("dict_string_bool_2_mono68.bin");
  stream.insert(stream.end(), {0x00, 0x00, 0x07, 0xFF, 0x04});
  EXPECT_TRUE(nrbf::ReadMapStream<bool>(stream).ok());
}

class OtherObjectTest : public testing::TestWithParam<const char*> {};

// These hold objects other than a map of strings to bools or ints, so both reads must fail and
// leave no entries behind.
TEST_P(OtherObjectTest, IsRefusedAsEitherMap) {
  const Bytes stream = test::FixtureBytes(GetParam());
  const auto flags = nrbf::ReadMapStream<bool>(stream);
  const auto numbers = nrbf::ReadMapStream<std::int32_t>(stream);
  EXPECT_FALSE(flags.ok());
  EXPECT_FALSE(numbers.ok());
  EXPECT_TRUE(flags.map.empty());
  EXPECT_TRUE(numbers.map.empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OtherObjectTest,
                         testing::Values("dict_string_string_2_sharedvalue_mono68.bin",
                                         "string_array_nulls_netfx.bin",
                                         "class_graph_list_2darray_netfx.bin"));

// Only the version and the entries are set, so this pins the builder's defaults, its ids and its
// record order. If it fails, look at the builder before trusting the layout tests.
TEST(MapReaderTest, TheTestStreamBuilderDefaultsToTheRuntimeLayout) {
  test::DictionaryStream shape;
  shape.version = 2;
  shape.entries = {{"alpha", 1}, {"beta", 0}};
  EXPECT_EQ(test::Build(shape), test::FixtureBytes("dict_string_bool_2_mono68.bin"));
}

struct Layout {
  const char* name;
  test::DictionaryStream shape;
};

// The adjustment runs last and can override everything set here. Three entries just fit the
// default hash size of 3; the reader refuses a hash size below the number of entries, so a fourth
// entry needs a larger one.
test::DictionaryStream Shape(void (*adjust)(test::DictionaryStream&)) {
  test::DictionaryStream shape;
  shape.version = 3;
  shape.entries = {{"ke001", 1}, {"keM01", 0}, {"gimmick002", 1}};
  adjust(shape);
  return shape;
}

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class LayoutTest : public testing::TestWithParam<Layout> {};

// The shape that made the stream is also the expectation. Bool entries must therefore be 0 or 1:
// the builder writes other nonzero values as 1, and the comparison would fail.
TEST_P(LayoutTest, IsReadAsTheSameMap) {
  const test::DictionaryStream& shape = GetParam().shape;
  const Bytes stream = test::Build(shape);
  if (shape.valueType == "System.Int32") {
    ExpectMap<std::int32_t, bool>(stream, shape.entries, shape.version, shape.hashSize);
  } else {
    ExpectMap<bool, std::int32_t>(stream, shape.entries, shape.version, shape.hashSize);
  }
}

// Names become test names and must be unique. OldMonoEmptyWithPairs still writes a pair array, of
// length 0, and keeps version 3. In Numbers, -5 needs the sign and 70000 does not fit in 16 bits,
// so a value read too narrow would show.
INSTANTIATE_TEST_SUITE_P(
    Runtimes, LayoutTest,
    testing::Values(
        Layout{"Plain", Shape([](test::DictionaryStream&) {})},
        Layout{"OldMonoComparer", Shape([](test::DictionaryStream& s) {
                 s.comparer = "System.Collections.Generic.InternalStringComparer";
                 s.hashSize = 11;
               })},
        Layout{"OldMonoEmptyWithPairs", Shape([](test::DictionaryStream& s) {
                 s.comparer = "System.Collections.Generic.InternalStringComparer";
                 s.hashSize = 10;
                 s.entries.clear();
               })},
        Layout{"EarlyCoreComparer", Shape([](test::DictionaryStream& s) {
                 s.comparer = "System.Collections.Generic.NonRandomizedStringEqualityComparer";
               })},
        Layout{"OlderAssemblyVersion", Shape([](test::DictionaryStream& s) {
                 s.assembly =
                     "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
               })},
        Layout{"LibrariesBetweenRecords",
               Shape([](test::DictionaryStream& s) { s.librariesBetweenRecords = true; })},
        Layout{"ObjectsInPlace", Shape([](test::DictionaryStream& s) { s.objectsInPlace = true; })},
        Layout{"KeysReferToLaterStrings",
               Shape([](test::DictionaryStream& s) { s.keysReferToLaterStrings = true; })},
        Layout{"MembersReordered",
               Shape([](test::DictionaryStream& s) { s.membersReordered = true; })},
        Layout{"Numbers", Shape([](test::DictionaryStream& s) {
                 s.valueType = "System.Int32";
                 s.entries = {{"a", -5}, {"b", 70000}};
               })}),
    [](const testing::TestParamInfo<Layout>& info) { return info.param.name; });

// The byte FF cannot occur in UTF-8. It replaces one letter, so the key keeps its length of 4 in
// the stream, while the key in the map has 6 bytes because U+FFFD takes three.
TEST(MapReaderTest, KeysThatAreNotUtf8AreReadWithReplacements) {
  const Bytes stream = test::Replaced(test::FixtureBytes("dict_string_bool_2_mono68.bin"),
                                      test::AsBytes("beta"), test::AsBytes("b\xFFta"));
  const auto read = nrbf::ReadMapStream<bool>(stream);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.map.Contains("b\xEF\xBF\xBDta"));
}

}  // namespace
}  // namespace velmora
