#pragma once

#include "platform/input/key_event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {
class InputSystem;
class Node;
}  // namespace velmora::platform

namespace velmora {

class GameManager;

// What the keys do in the game scene, for a player at a computer. Each key does what a tap on
// an interface button does, through that button, so it keeps the button's locks and is refused
// where the button is hidden:
//   Left, Right, Down   the footer's left, right and back buttons
//   Enter, Space        on the start menu its `startMenuButton` (Continue: a new game when
//                       nothing is saved); in the game the close button, while a message or
//                       the line of a newly obtained item is in front; the story reads them itself
//   1 to 9              the inventory cells in view, from the left
//   M                   the sound switch, anywhere
// Nothing else reacts while the curtain moves, a start or home button's curtain runs, or the
// story, ending, menu, hint, quit or start-over dialog is up. Escape stays the engine's back key.
class KeyboardControls : public platform::Component {
 public:
  platform::Ref<platform::Node> startMenuButton;

 protected:
  void Update() override;

 private:
  void PlayKeys(GameManager& game, const platform::InputSystem& input);
  void SelectCellInView(GameManager& game, int place);
};

// Whether a key that steps text on (Enter or Space) went down this frame.
bool AdvanceKeyWentDown(const platform::InputSystem& input);

}  // namespace velmora
