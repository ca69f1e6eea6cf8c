/*
 * Uses the number of keepsakes held as an index into kEndings, so the order of that table matters:
 * 0 gives story004, 1 gives story003 and 2 gives story002.
 */
#include "hints_story/ending_choice.h"

#include <array>

namespace velmora {
namespace {

// By the number of the two keepsakes held.
constexpr std::array<Ending, 3> kEndings = {
    Ending{"story004", "bg_ending04"},
    Ending{"story003", "bg_ending03"},
    Ending{"story002", "bg_ending02"},
};

}  // namespace

Ending ChooseEnding(const std::vector<KeyItem>& heldItems) {
  int keepsakes = 0;
  for (const KeyItem& item : heldItems) {
    if (item.keyId == "item045" || item.keyId == "item054") ++keepsakes;
    // Stopping at 2 keeps the index inside the three-entry table.
    if (keepsakes == 2) break;
  }
  return kEndings[keepsakes];
}

bool IsEndingStory(std::string_view storyId) {
  for (const Ending& ending : kEndings) {
    if (ending.storyId == storyId) return true;
  }
  return false;
}

}  // namespace velmora
