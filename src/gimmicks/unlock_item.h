#pragma once

#include <string_view>

namespace velmora {

class GameManager;

// The success of a puzzle, one second after it was solved: the solved flag of `gimmickId` is
// set; when the puzzle's popup is still in front its record is removed (the popup closes when
// nothing lies beneath); the unlock message of the gimmick table is shown in the device
// language, when it has one; the follow-ups of a few puzzles run (an item they use up leaves
// the inventory, the clock refreshes the view it hangs in); and the game is saved when
// AutoSave is set.
//
// The id is the screen's own rather than the touch rule that opened it: a rule opened since
// (after the screen was closed within its second) cannot make another puzzle solved.
void UnlockItem(GameManager& manager, std::string_view gimmickId);

}  // namespace velmora
