/*
 * Checks that the held items alone decide the ending: item045 and item054 together give story002,
 * either one gives story003 and neither gives story004, each with its own picture. Further held
 * items and the order of the list make no difference in these cases. IsEndingStory has to accept
 * those three ids and refuse the ids on either side as well as an empty one.
 */
#include "hints_story/ending_choice.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Case {
  std::vector<std::string> held;
  std::string_view story;
  std::string_view picture;
};

// Each id becomes a KeyItem with a count of one; the remaining fields keep their defaults.
std::vector<KeyItem> Items(const std::vector<std::string>& ids) {
  std::vector<KeyItem> items;
  for (const std::string& id : ids) {
    KeyItem item;
    item.keyId = id;
    item.keyCount = 1;
    items.push_back(item);
  }
  return items;
}

TEST(ChooseEnding, CountsTheTwoKeepsakesHeld) {
  const Case cases[] = {
      {{"item001", "item045", "item030", "item054"}, "story002", "bg_ending02"},
      {{"item054", "item045"}, "story002", "bg_ending02"},
      {{"item045"}, "story003", "bg_ending03"},
      {{"item002", "item054"}, "story003", "bg_ending03"},
      {{"item044", "item042"}, "story004", "bg_ending04"},
      {{}, "story004", "bg_ending04"},
  };
  for (const Case& c : cases) {
    const Ending ending = ChooseEnding(Items(c.held));
    EXPECT_EQ(ending.storyId, c.story) << ::testing::PrintToString(c.held);
    EXPECT_EQ(ending.picture, c.picture) << ::testing::PrintToString(c.held);
  }
}

TEST(ChooseEnding, TheEndingStoriesAreTheThreeEndings) {
  for (const char* id : {"story002", "story003", "story004"}) EXPECT_TRUE(IsEndingStory(id)) << id;
  for (const char* id : {"story001", "story005", ""}) EXPECT_FALSE(IsEndingStory(id)) << id;
}

}  // namespace
}  // namespace velmora
