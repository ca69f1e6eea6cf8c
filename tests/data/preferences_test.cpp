/*
 * Checks how flags and puzzle inputs are kept in a preference store: booleans as the integers 1
 * and 0, arrays as Base64 text of a small binary block. The array tests fix the exact bytes, then
 * decode them again, and go on to blocks that must be refused. The rest runs the store functions
 * on the in-memory store, whose save count and chosen save result show when they write out and how
 * they take a failure.
 */
#include "data/preferences/preferences.h"

#include <gtest/gtest.h>

#include "data/encoding/base64.h"
#include "data/preferences/preference_arrays.h"
#include "data/preferences/preference_keys.h"
#include "memory_preference_store.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using Bools = std::vector<bool>;
using Ints = std::vector<int>;

// Takes ints so that values such as 0xff can be listed without a cast at each one.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

TEST(PreferenceKeys, TheGameKeys) {
  EXPECT_EQ(PreferenceKeys::SOUND, "SOUND");
  EXPECT_EQ(PreferenceKeys::FIRST_RUN, "V1.0.0");
  // The number is padded with zeros to three digits.
  EXPECT_EQ(PreferenceKeys::GimmickInput(1), "SGMK001");
  EXPECT_EQ(PreferenceKeys::GimmickInput(19), "SGMK019");
}

TEST(PreferenceBool, StoredAsOneOrZeroAndOnlyOneIsTrue) {
  testing::MemoryPreferenceStore store;
  EXPECT_FALSE(GetPreferenceBool(store, PreferenceKeys::SOUND)) << "absent reads as false";
  SetPreferenceBool(store, PreferenceKeys::SOUND, true);
  EXPECT_EQ(store.GetInt("SOUND", -1), 1);
  EXPECT_TRUE(GetPreferenceBool(store, PreferenceKeys::SOUND));
  SetPreferenceBool(store, PreferenceKeys::SOUND, false);
  EXPECT_EQ(store.GetInt("SOUND", -1), 0);
  // Only the two SetPreferenceBool calls count; setting a value on the store itself does not save.
  EXPECT_EQ(store.saveCount, 2) << "every change is written out at once";
  store.SetInt("V1.0.0", 2);
  EXPECT_FALSE(GetPreferenceBool(store, PreferenceKeys::FIRST_RUN));
  // A string does not read as an integer in this store, so the text 1 counts as absent and not as
  // true.
  store.SetString("V1.0.0", "1");
  EXPECT_FALSE(GetPreferenceBool(store, PreferenceKeys::FIRST_RUN));
}

TEST(PreferenceArrays, IntArrayBytes) {
  // A block is the type byte 1 followed by four bytes per element, lowest byte first: 0x01020304
  // becomes 4, 3, 2, 1. No count is stored, so an empty array is the type byte alone. The smallest
  // int is written as a subtraction because 2147483648 does not fit an int literal.
  const struct {
    Ints values;
    std::string bytes;
  } cases[] = {
      {{}, Bytes({1})},
      {{2, 3}, Bytes({1, 2, 0, 0, 0, 3, 0, 0, 0})},
      {{-1, 0x01020304}, Bytes({1, 0xff, 0xff, 0xff, 0xff, 4, 3, 2, 1})},
      {{-2147483647 - 1}, Bytes({1, 0, 0, 0, 0x80})},
  };
  for (const auto& c : cases) {
    const std::string text = EncodeIntArray(c.values);
    EXPECT_EQ(DecodeBase64ToString(text), c.bytes);
    EXPECT_EQ(DecodeIntArray(text, nullptr), c.values);
  }
}

TEST(PreferenceArrays, BoolArrayBytesArePackedLowBitFirst) {
  // A block is the type byte 2, a four-byte count with the lowest byte first, then the bits. In
  // {false, true, true} bits 1 and 2 are set, which gives 0x06. Of the seventeen, the first eight
  // give 0xAA, the next eight 0xAB, and the last one 0x01 in a byte of its own.
  const struct {
    Bools values;
    std::string bytes;
  } cases[] = {
      {{}, Bytes({2, 0, 0, 0, 0})},
      {{true}, Bytes({2, 1, 0, 0, 0, 0x01})},
      {{false, true, true}, Bytes({2, 3, 0, 0, 0, 0x06})},
      {{true, false, false, false, false, false, false, true}, Bytes({2, 8, 0, 0, 0, 0x81})},
      // The toggle grid of seventeen: the ninth and seventeenth spill into new bytes.
      {{false, true, false, true, false, true, false, true, true, true, false, true, false, true, false, true,
        true},
       Bytes({2, 17, 0, 0, 0, 0xAA, 0xAB, 0x01})},
  };
  for (const auto& c : cases) {
    const std::string text = EncodeBoolArray(c.values);
    EXPECT_EQ(DecodeBase64ToString(text), c.bytes);
    EXPECT_EQ(DecodeBoolArray(text, nullptr), c.values);
  }
}

TEST(PreferenceArrays, MalformedBlocksAreRefused) {
  // Each text has one defect. The count of 9 needs two bytes of bits but has one. The count of
  // 0xffffffff would wrap to 6 if 7 were added in 32 bits to round up to whole bytes, and would
  // then seem to need none.
  const struct {
    const char* name;
    std::string text;
    bool asInts;
  } cases[] = {
      {"int: not Base64", "***", true},
      {"int: empty", "", true},
      {"int: bool type byte", EncodeBase64(Bytes({2, 1, 0, 0, 0})), true},
      {"int: partial element", EncodeBase64(Bytes({1, 5, 0, 0})), true},
      {"bool: not Base64", "A", false},
      {"bool: shorter than five bytes", EncodeBase64(Bytes({2, 0, 0, 0})), false},
      {"bool: int type byte", EncodeBase64(Bytes({1, 0, 0, 0, 0})), false},
      {"bool: count beyond the bits", EncodeBase64(Bytes({2, 9, 0, 0, 0, 0xff})), false},
      {"bool: huge count", EncodeBase64(Bytes({2, 0xff, 0xff, 0xff, 0xff, 0})), false},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool decoded =
        c.asInts ? DecodeIntArray(c.text, &error).has_value() : DecodeBoolArray(c.text, &error).has_value();
    EXPECT_FALSE(decoded) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(PreferenceArrays, StoredUnderTheGimmickKeysAndWrittenOut) {
  testing::MemoryPreferenceStore store;
  const std::string dials = PreferenceKeys::GimmickInput(4);
  const std::string grid = PreferenceKeys::GimmickInput(1);
  EXPECT_TRUE(GetPreferenceIntArray(store, dials).empty()) << "no input yet";
  EXPECT_TRUE(GetPreferenceBoolArray(store, grid).empty());

  SetPreferenceIntArray(store, dials, Ints{2, 3, 1, 9, 0, 7});
  SetPreferenceBoolArray(store, grid, Bools{true, false, true});
  EXPECT_EQ(store.GetString(dials, ""), EncodeIntArray(Ints{2, 3, 1, 9, 0, 7}));
  EXPECT_EQ(GetPreferenceIntArray(store, dials), (Ints{2, 3, 1, 9, 0, 7}));
  EXPECT_EQ(GetPreferenceBoolArray(store, grid), (Bools{true, false, true}));

  DeletePreference(store, dials);
  EXPECT_FALSE(store.HasKey(dials));
  // Two arrays set and one key deleted: deleting writes the store out as well.
  EXPECT_EQ(store.saveCount, 3);
}

TEST(PreferenceArrays, ABadStoredValueReadsEmptyWithAnErrorLine) {
  testing::MemoryPreferenceStore store;
  // A valid int block holding a single 0, and at five bytes also long enough for a bool block, so
  // only the type byte gives it away.
  store.SetString("SGMK013", EncodeBase64(Bytes({1, 0, 0, 0, 0})));
  store.SetString("SGMK004", "%%%");
  testing::LogCapture log;
  EXPECT_TRUE(GetPreferenceBoolArray(store, "SGMK013").empty());
  EXPECT_TRUE(GetPreferenceIntArray(store, "SGMK004").empty());
  // The line must name both the key and the kind of array, so that a bad value can be traced.
  EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"SGMK013", "bool"}), 1);
  EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"SGMK004", "int"}), 1);
}

TEST(PreferenceArrays, AStoreThatCannotBeWrittenIsLogged) {
  testing::MemoryPreferenceStore store;
  store.saveSucceeds = false;
  testing::LogCapture log;
  SetPreferenceBool(store, PreferenceKeys::SOUND, true);
  EXPECT_TRUE(GetPreferenceBool(store, PreferenceKeys::SOUND)) << "the value stays in memory";
  // The failed save leaves one line, and reading the value back adds none.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace velmora
