#pragma once

#include <string_view>
#include <vector>

#include "data/records/key_item.h"

namespace velmora {

// An ending: its story and the picture the ending screen keeps after the story.
struct Ending {
  std::string_view storyId;
  std::string_view picture;
};

// Chosen by how many of the beating wooden heart ("item045") and Elein's letter ("item054")
// the player carries out: both, one or neither.
Ending ChooseEnding(const std::vector<KeyItem>& heldItems);

// The background picture every ending's story is told over.
inline constexpr std::string_view kEndingStoryBackground = "bg_ending01";

// True for the stories of the three endings.
bool IsEndingStory(std::string_view storyId);

}  // namespace velmora
