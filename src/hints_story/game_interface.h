#pragma once

namespace velmora {

class GameManager;

// The header, the footer, the two banner areas and the move buttons go while a story is told
// and when the game is left through the exit; the header, footer and banner areas come back when
// the opening closes.
void HideGameInterface(GameManager& manager);
void ShowGameInterface(GameManager& manager);

}  // namespace velmora
