/*
 * Forwards the Home event to the game manager and ignores it when there is no instance.
 */
#include "hints_story/ending_screen.h"

#include "controller/game_manager.h"

namespace velmora {

EndingScreen::EndingScreen() {
  RegisterHandler("ButtonClickForHome", [](const platform::Value&) {
    if (GameManager* manager = GameManager::Instance()) manager->ButtonClickForHome();
  });
}

}  // namespace velmora
