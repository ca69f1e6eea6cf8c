/*
 * Switches the header, footer and banner areas as one group. Hiding also closes the move buttons,
 * while showing leaves those as they are.
 */
#include "hints_story/game_interface.h"

#include "controller/game_manager.h"
#include "controller/scene_access.h"

namespace velmora {

void HideGameInterface(GameManager& manager) {
  Show(manager.HeaderArea, false);
  Show(manager.FooterArea, false);
  Show(manager.HeaderAdArea, false);
  Show(manager.FooterAdArea, false);
  manager.CloseAllMoveButtons();
}

void ShowGameInterface(GameManager& manager) {
  Show(manager.HeaderArea, true);
  Show(manager.FooterArea, true);
  Show(manager.HeaderAdArea, true);
  Show(manager.FooterAdArea, true);
}

}  // namespace velmora
