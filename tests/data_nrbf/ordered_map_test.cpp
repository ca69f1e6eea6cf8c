/*
 * Pins down how the ordered map behaves where a runtime dictionary's state shows: entry order,
 * modification count and hash size. Maps are filled through Set, then read by iteration, lookup or
 * the counters. The hash size depends on how far a map has grown, not on what it holds now, so
 * Clear leaves it alone while still counting as a modification.
 */
#include "data/nrbf/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string> KeysOf(const BoolMap& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

TEST(OrderedMapTest, EnumeratesInInsertionOrderAndReplacesInPlace) {
  BoolMap map;
  EXPECT_TRUE(map.Set("ke013", false));
  EXPECT_TRUE(map.Set("bg_game01_01 Event object001 object001", true));
  EXPECT_TRUE(map.Set("gimmick002", true));
  // Set returns false when the key was already there. The new value takes over the old place, so
  // ke013 stays first.
  EXPECT_FALSE(map.Set("ke013", true));
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{
                             "ke013", "bg_game01_01 Event object001 object001", "gimmick002"}));
  ASSERT_NE(map.Find("ke013"), nullptr);
  EXPECT_TRUE(*map.Find("ke013"));
  EXPECT_EQ(map.Find("ke014"), nullptr);
  // Keys are compared case-sensitively.
  EXPECT_FALSE(map.Contains("KE013"));
}

TEST(OrderedMapTest, CountsEveryModificationAsTheDictionaryDoes) {
  IntMap map;
  EXPECT_EQ(map.version(), 0);
  map.Set("a", 1);
  map.Set("a", 1);  // a replacement counts even with the same value
  map.Set("b", 2);
  EXPECT_EQ(map.version(), 3);
  map.Clear();
  EXPECT_EQ(map.version(), 4);
  map.Clear();  // clearing an empty map changes nothing
  EXPECT_EQ(map.version(), 4);
  EXPECT_TRUE(map.empty());
}

struct Growth {
  int entries;
  std::int32_t hashSize;
};

void PrintTo(const Growth& growth, std::ostream* out) { *out << growth.entries << " entries"; }

class OrderedMapGrowthTest : public testing::TestWithParam<Growth> {};

// The table grows only when an entry no longer fits: three entries fill size 3, and the fourth
// moves it to 7.
TEST_P(OrderedMapGrowthTest, HashSizeFollowsTheRuntimePrimes) {
  BoolMap map;
  for (int i = 0; i < GetParam().entries; ++i) map.Set("k" + std::to_string(i), true);
  EXPECT_EQ(map.hashSize(), GetParam().hashSize);
}

// From 4 on, the counts include the first one past each smaller size, such as 8 past 7 and 18 past
// 17. After 3, each new size is a little over twice the previous one.
INSTANTIATE_TEST_SUITE_P(Sizes, OrderedMapGrowthTest,
                         testing::Values(Growth{0, 0}, Growth{1, 3}, Growth{3, 3}, Growth{4, 7},
                                         Growth{7, 7}, Growth{8, 17}, Growth{18, 37},
                                         Growth{38, 89}, Growth{90, 197}, Growth{198, 431},
                                         Growth{432, 919}, Growth{920, 1931}));

TEST(OrderedMapTest, ClearingKeepsTheHashSize) {
  BoolMap map;
  for (int i = 0; i < 5; ++i) map.Set("k" + std::to_string(i), true);
  map.Clear();
  EXPECT_EQ(map.hashSize(), 7);
  map.Set("again", true);
  EXPECT_EQ(map.hashSize(), 7);
}

TEST(OrderedMapTest, EqualityComparesEntriesInOrder) {
  BoolMap ab;
  ab.Set("a", true);
  ab.Set("b", false);
  BoolMap ba;
  ba.Set("b", false);
  ba.Set("a", true);
  BoolMap abAgain;
  abAgain.Set("a", false);
  // The replacement gives this map one more modification than ab, yet they compare equal: only the
  // entries and their order count.
  abAgain.Set("a", true);
  abAgain.Set("b", false);
  EXPECT_NE(ab, ba);
  EXPECT_EQ(ab, abAgain);
}

}  // namespace
}  // namespace velmora
