#pragma once

#include <string>
#include <vector>

namespace velmora {

// A row of "Text/stories": one line of one story page.
struct StoryItem {
  std::string storyId;
  // Consecutive rows of a story with the same number form one page.
  int storyPage = 0;
  std::string storyDescriptionJP;
  std::string storyDescriptionEN;

  bool operator==(const StoryItem&) const = default;
};

// One story page: its lines in order, in one language.
struct ScenarioList {
  std::vector<std::string> List;

  bool operator==(const ScenarioList&) const = default;
};

}  // namespace velmora
