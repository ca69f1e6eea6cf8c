#include "data/tables/story_items.h"

namespace velmora {

bool StoryItemsLayout::ReadRow(const std::vector<std::string_view>& cells, StoryItem& record,
                               std::string& problem) {
  const std::optional<int> page = ParseTableInt(cells[1]);
  if (!page) {
    problem = "storyPage \"" + std::string(cells[1]) + "\" is not an integer";
    return false;
  }
  record.storyId = cells[0];
  record.storyPage = *page;
  record.storyDescriptionJP = cells[2];
  record.storyDescriptionEN = cells[3];
  return true;
}

std::vector<ScenarioList> StoryItems::GetStoryListFromId(std::string_view storyId, bool japanese) {
  std::vector<ScenarioList> pages;
  int previousPage = 0;
  for (const StoryItem& row : storyItems) {
    if (row.storyId != storyId) continue;
    // A new number starts a page; pages are kept in table order, not sorted.
    if (row.storyPage != previousPage) pages.emplace_back();
    // Rows of page 0 before any other page of the story have no page to go to.
    if (!pages.empty())
      pages.back().List.push_back(japanese ? row.storyDescriptionJP : row.storyDescriptionEN);
    previousPage = row.storyPage;
  }
  return pages;
}

}  // namespace velmora
