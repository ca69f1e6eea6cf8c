#include "data/tables/story_items.h"

#include "data/tables/table_lookup.h"

namespace velmora {

ParsedTable<StoryItem> StoryItems::Parse(std::string_view text) {
  return ParseTableText<StoryItem>(text, COLUMN_COUNT, [](const auto& cells, StoryItem& record, std::string& problem) {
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
  });
}

void StoryItems::LoadFromText(std::string_view text) {
  ParsedTable<StoryItem> table = Parse(text);
  LogTableProblems(RESOURCE_NAME, table.problems);
  storyItems = std::move(table.records);
}

void StoryItems::InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

const StoryItem* StoryItems::GetStoryItemFromId(std::string_view id) { return FindRecordById(storyItems, &StoryItem::storyId, id); }

int StoryItems::GetStoryItemIndexFromId(std::string_view id) { return FindRecordIndexById(storyItems, &StoryItem::storyId, id); }

const StoryItem* StoryItems::GetStoryItemAtIndex(int index) { return RecordAtIndex(storyItems, index); }

std::vector<ScenarioList> StoryItems::GetStoryListFromId(std::string_view storyId, bool japanese) {
  std::vector<ScenarioList> pages;
  int previousPage = 0;
  for (const StoryItem& row : storyItems) {
    if (row.storyId != storyId) continue;
    // A new number starts a page; pages are kept in table order, not sorted.
    if (row.storyPage != previousPage) pages.emplace_back();
    // Rows of page 0 before any other page of the story have no page to go to.
    if (!pages.empty()) pages.back().List.push_back(japanese ? row.storyDescriptionJP : row.storyDescriptionEN);
    previousPage = row.storyPage;
  }
  return pages;
}

}  // namespace velmora
