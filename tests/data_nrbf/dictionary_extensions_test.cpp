/*
 * Checks the helpers that read and change the ordered string maps and turn them into Base64 text
 * and back. Serialize and Deserialize report failure in a result object, while SaveDict and
 * LoadDict log it and carry on with an empty map. The round trips compare entries, order and also
 * the version and hash size, because these are part of the saved text.
 */
#include "data/nrbf/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using Ext = DictionaryExtensions;

TEST(DictionaryExtensionsTest, ReadingAnAbsentKeyAddsItWithTheDefault) {
  BoolMap flags;
  // Despite being a read, this call inserts the key when it is absent. The map must therefore be
  // modifiable, and a lookup can change what is saved later.
  EXPECT_FALSE(Ext::TryGetValueEx(flags, "ke001", false));
  ASSERT_TRUE(flags.Contains("ke001"));
  EXPECT_FALSE(*flags.Find("ke001"));

  IntMap numbers;
  EXPECT_EQ(Ext::TryGetValueEx(numbers, "count", 7), 7);
  EXPECT_EQ(*numbers.Find("count"), 7);

  // The added key is saved like any other.
  const BoolMap reloaded = Ext::LoadDict(flags, Ext::SaveDict(flags));
  EXPECT_TRUE(reloaded.Contains("ke001"));
}

TEST(DictionaryExtensionsTest, ReadingAPresentKeyGivesItsValueAndChangesNothing) {
  BoolMap flags;
  Ext::AddOrReplace(flags, "gimmick002", true);
  // Noted after the insertion and before the read, so an equal version afterwards shows that
  // reading a present key doesn't count as a change.
  const std::int32_t version = flags.version();
  EXPECT_TRUE(Ext::TryGetValueEx(flags, "gimmick002", false));
  EXPECT_EQ(flags.size(), 1u);
  EXPECT_EQ(flags.version(), version);
}

TEST(DictionaryExtensionsTest, AddOrReplaceAddsAtTheEndAndReplacesInPlace) {
  BoolMap flags;
  Ext::AddOrReplace(flags, "ke001", true);
  Ext::AddOrReplace(flags, "ke002", true);
  Ext::AddOrReplace(flags, "ke001", false);
  ASSERT_EQ(flags.size(), 2u);
  // Had the replacement removed and added the key again, ke002 would now come first.
  EXPECT_EQ(flags.begin()->first, "ke001");
  EXPECT_FALSE(flags.begin()->second);
}

struct RoundTripCase {
  const char* name;
  std::vector<std::pair<std::string, std::int32_t>> entries;
};

void PrintTo(const RoundTripCase& roundTrip, std::ostream* out) { *out << roundTrip.name; }

class MapRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Runs each case through both routes: integers through Serialize and Deserialize, flags through
// SaveDict and LoadDict.
TEST_P(MapRoundTripTest, ReadsBackWhatItWritesInOrderWithItsBookkeeping) {
  IntMap numbers;
  BoolMap flags;
  for (const auto& [key, value] : GetParam().entries) {
    Ext::AddOrReplace(numbers, key, value);
    // Odd numbers become true. The comparison is with 0 because -1 % 2 is -1 in C++, so a test for
    // 1 would miss negative odd values.
    Ext::AddOrReplace(flags, key, value % 2 != 0);
  }
  const std::string numbersText = Ext::Serialize(numbers);
  const MapReadResult<std::int32_t> readNumbers = Ext::Deserialize<std::int32_t>(numbersText);
  ASSERT_TRUE(readNumbers.ok()) << readNumbers.error;
  EXPECT_EQ(readNumbers.map, numbers);
  EXPECT_EQ(readNumbers.map.version(), numbers.version());
  EXPECT_EQ(readNumbers.map.hashSize(), numbers.hashSize());
  // Writing the map that was read must give the identical text, which also covers details that map
  // equality might not compare.
  EXPECT_EQ(Ext::Serialize(readNumbers.map), numbersText);

  const std::string flagsText = Ext::SaveDict(flags);
  const BoolMap readFlags = Ext::LoadDict(flags, flagsText);
  EXPECT_EQ(readFlags, flags);
  EXPECT_EQ(Ext::SaveDict(readFlags), flagsText);
}

std::vector<std::pair<std::string, std::int32_t>> ManyEntries(int count) {
  std::vector<std::pair<std::string, std::int32_t>> entries;
  // Counting down inserts the keys in an order that differs from the sorted one, so a map that
  // sorted its keys would fail the comparison.
  for (int i = count; i > 0; --i) entries.emplace_back("bg_game02_0" + std::to_string(i), i);
  return entries;
}

// The cases cover an empty key, both ends of the integer range, text outside ASCII, a key of 20000
// bytes and a replaced entry. The function at the end names each test after its case, so the names
// must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapRoundTripTest,
    ::testing::Values(RoundTripCase{"Empty", {}}, RoundTripCase{"OneEntry", {{"ke001", 1}}},
                      RoundTripCase{"EmptyKey", {{"", 3}, {"x", 4}}},
                      RoundTripCase{"Extremes", {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}}},
                      RoundTripCase{"Japanese", {{"\xE9\x8D\xB5", 1}, {"\xE6\x89\x89 door", -1}}},
                      RoundTripCase{"LongKey", {{std::string(20000, 'k'), 5}}},
                      RoundTripCase{"Replaced", {{"a", 1}, {"b", 2}, {"a", 3}}},
                      RoundTripCase{"ManyEntries", ManyEntries(1500)}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(DictionaryExtensionsTest, AClearedMapKeepsItsHashSizeThroughASave) {
  BoolMap flags;
  // Four entries bring the hash size to 7. Clearing removes the entries but not that size, and the
  // save has to carry it even though there is nothing else to store.
  for (int i = 0; i < 4; ++i) Ext::AddOrReplace(flags, "k" + std::to_string(i), true);
  flags.Clear();
  const BoolMap reloaded = Ext::LoadDict(flags, Ext::SaveDict(flags));
  EXPECT_TRUE(reloaded.empty());
  EXPECT_EQ(reloaded.hashSize(), 7);
  EXPECT_EQ(reloaded.version(), flags.version());
}

// Neither FF nor FE can occur in UTF-8, so both become the replacement character U+FFFD, and two
// distinct keys turn into the same one. The first is written with its value true and the second is
// left out, so two of three entries remain.
TEST(DictionaryExtensionsTest, KeysThatAreNotUtf8AreWrittenWithReplacementsOnce) {
  BoolMap flags;
  Ext::AddOrReplace(flags, "a\xFF", true);
  Ext::AddOrReplace(flags, "a\xFE", false);  // the same key once made well-formed
  Ext::AddOrReplace(flags, "b", true);
  const MapReadResult<bool> read = Ext::Deserialize<bool>(Ext::Serialize(flags));
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.map.size(), 2u);
  EXPECT_TRUE(*read.map.Find("a\xEF\xBF\xBD"));
  EXPECT_TRUE(*read.map.Find("b"));
}

TEST(DictionaryExtensionsTest, LoadDictLogsAnUnreadableTextAndGivesAnEmptyMap) {
  IntMap numbers;
  Ext::AddOrReplace(numbers, "kept", 1);
  BoolMap flags;
  Ext::AddOrReplace(flags, "stale", true);
  testing::LogCapture log;
  // The text is a well-formed save of an integer map, so it fails on the value type and not on its
  // encoding. The entry in flags doesn't show up in the result, so after a failure the caller gets
  // an empty map, not its old content.
  const BoolMap loaded = Ext::LoadDict(flags, Ext::SaveDict(numbers));
  EXPECT_TRUE(loaded.empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("not of type bool"), std::string::npos) << log.lines()[0].text;
}

TEST(DictionaryExtensionsTest, DeserializeRefusesTextThatIsNotBase64) {
  // The asterisk is outside the Base64 alphabet, so the text is refused before there are bytes to
  // interpret.
  const MapReadResult<bool> read = Ext::Deserialize<bool>("AAEAAAD/////AQ*A");
  EXPECT_FALSE(read.ok());
  EXPECT_TRUE(read.map.empty());
  EXPECT_NE(read.error.find("Base64"), std::string::npos);
}

TEST(DictionaryExtensionsTest, DeserializeRefusesAHugeTextWithoutDecodingIt) {
  // 12 MiB of the letter A is valid Base64, since the length is a multiple of 4, and would decode
  // to 9 MiB. The refusal can therefore come only from the length limit.
  const std::string huge(12 * 1024 * 1024, 'A');
  const MapReadResult<bool> read = Ext::Deserialize<bool>(huge);
  EXPECT_FALSE(read.ok());
  EXPECT_NE(read.error.find("too long"), std::string::npos);
}

}  // namespace
}  // namespace velmora
