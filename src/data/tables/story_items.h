#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/story_item.h"
#include "data/tables/content_table.h"

namespace velmora {

struct StoryItemsLayout {
  using Record = StoryItem;
  static constexpr std::string_view RESOURCE_NAME = "Text/stories";
  static constexpr size_t COLUMN_COUNT = 4;
  static constexpr std::string StoryItem::*ID = &StoryItem::storyId;
  static bool ReadRow(const std::vector<std::string_view>& cells, StoryItem& record, std::string& problem);
};

// The story table "Text/stories".
class StoryItems : public ContentTable<StoryItemsLayout> {
 public:
  static inline const std::vector<StoryItem>& storyItems = rows;

  static std::optional<StoryItem> GetStoryItemFromId(std::string_view id) { return FromId(id); }
  static int GetStoryItemIndexFromId(std::string_view id) { return IndexFromId(id); }
  static std::optional<StoryItem> GetStoryItemAtIndex(int index) { return AtIndex(index); }

  // The pages of a story in the chosen language; empty for a story that no row has.
  static std::vector<ScenarioList> GetStoryListFromId(std::string_view storyId, bool japanese);
};

}  // namespace velmora
