#pragma once

#include <string_view>
#include <vector>

#include "data/records/story_item.h"
#include "data/tables/table_format.h"

namespace velmora {

// The story table "Text/stories".
class StoryItems {
 public:
  static constexpr std::string_view RESOURCE_NAME = "Text/stories";
  static constexpr size_t COLUMN_COUNT = 4;

  static inline std::vector<StoryItem> storyItems;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load);
  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text);
  static ParsedTable<StoryItem> Parse(std::string_view text);

  static const StoryItem* GetStoryItemFromId(std::string_view id);
  // 0 when no row has `id`, the same as the first row.
  static int GetStoryItemIndexFromId(std::string_view id);
  // Nothing when `index` is at or past the end.
  static const StoryItem* GetStoryItemAtIndex(int index);

  // The pages of a story in the chosen language; empty for a story that no row has.
  static std::vector<ScenarioList> GetStoryListFromId(std::string_view storyId, bool japanese);
};

}  // namespace velmora
