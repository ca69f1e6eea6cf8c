#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gimmicks/gimmick_game.h"

namespace velmora::testing {

// One move of a solution as the player makes it on the open screen: a tap on a dial, a key or
// a button, a drag of a hand, a tap on a column and its rise, a swap of two tiles.
using Move = std::function<void(GimmickGame&)>;

// The moves that solve a puzzle from its empty state, made only as the parts allow: dials
// stepped, keys pressed, hands dragged, columns raised, tiles swapped in pairs. Every prefix
// of them is short of the answer.
std::vector<Move> SolutionOf(int gimmickNumber);

// Every part's visible state on the open screen: label texts, pictures, places and turns.
std::string DisplayOf(const GimmickGame& game);

// A hand of the clock dragged from where it points to the direction of `value`, by
// the mouse (pointer 0) or a finger.
Move DragHand(int hand, int value, int pointer = 0);
// A column tapped at its top, then its move waited out up to the frame it arrives in.
Move RaiseColumn(int column);
// A tap on the part at that path under the open screen.
Move TapPart(std::string path);

}  // namespace velmora::testing
