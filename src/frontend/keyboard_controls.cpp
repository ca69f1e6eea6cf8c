#include "frontend/keyboard_controls.h"

#include <array>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/animator.h"
#include "platform/scene/node.h"
#include "platform/scene/pressable.h"
#include "platform/ui/rect_transform.h"

namespace velmora {
namespace {

using platform::Key;

enum class Command { TurnLeft, TurnRight, GoBack, Advance, ToggleSound };

struct KeyBinding {
  Key key;
  Command command;
};

constexpr std::array<KeyBinding, 6> kBindings = {{
    {Key::Left, Command::TurnLeft},
    {Key::Right, Command::TurnRight},
    {Key::Down, Command::GoBack},
    {Key::Enter, Command::Advance},
    {Key::Space, Command::Advance},
    {Key::M, Command::ToggleSound},
}};
constexpr int kCellKeys = 9;

bool CommandWentDown(const platform::InputSystem& input, Command command) {
  for (const KeyBinding& binding : kBindings) {
    if (binding.command == command && input.keyWentDown(binding.key)) return true;
  }
  return false;
}

// A press on the node's button, as a tap on it would give; refused where a tap could not reach.
void Press(platform::Node* node) {
  if (!node || !node->activeInHierarchy()) return;
  if (auto* button = node->GetComponent<platform::Pressable>()) button->Press();
}

// Whether something stands between the keys and the screen: the curtain moving, a button's
// curtain, or a dialog over everything.
bool KeysHeldOff(const GameManager& game) {
  const platform::Animator* curtain = Live(game.curtain);
  if ((curtain && curtain->isPlaying()) || game.selectButtonIndexForPopup != 0) return true;
  for (const auto& dialog : {game.StoryDialog, game.EndingDialog, game.MenuDialog, game.HintDialog, game.finishDialog,
                             game.initDialog}) {
    if (IsShown(dialog)) return true;
  }
  return false;
}

// The line in the message area is one to read and go on from: a message, or the announcement of
// an item just obtained.
bool MessageInFront(const GameManager& game) {
  if (game.popupItems.empty()) return false;
  const int type = game.popupItems.back().popupType;
  return type == PopupType::MESSAGE || type == PopupType::NARRATION || game.gettingItemFlag;
}

}  // namespace

bool AdvanceKeyWentDown(const platform::InputSystem& input) { return CommandWentDown(input, Command::Advance); }

void KeyboardControls::Update() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const auto& input = engine().Service<platform::InputSystem>();
  if (CommandWentDown(input, Command::ToggleSound)) game->ButtonClickForSound();
  if (KeysHeldOff(*game)) return;
  if (IsShown(game->topView)) {
    if (CommandWentDown(input, Command::Advance)) Press(Live(startMenuButton));
    return;
  }
  PlayKeys(*game, input);
}

void KeyboardControls::PlayKeys(GameManager& game, const platform::InputSystem& input) {
  if (CommandWentDown(input, Command::TurnLeft)) Press(Live(game.LeftButton));
  if (CommandWentDown(input, Command::TurnRight)) Press(Live(game.RightButton));
  if (CommandWentDown(input, Command::GoBack)) Press(Live(game.BackButton));
  if (CommandWentDown(input, Command::Advance) && MessageInFront(game)) Press(Live(game.CloseButton));
  for (int place = 1; place <= kCellKeys; ++place) {
    if (input.keyWentDown(platform::DigitKey(place))) SelectCellInView(game, place);
  }
}

// The cells of the bar whose centre lies inside its clipped window, counted from the left.
void KeyboardControls::SelectCellInView(GameManager& game, int place) {
  platform::Node* cells = Live(game.content);
  platform::Node* window = cells ? cells->parent() : nullptr;
  const auto* windowRect = window ? window->GetComponent<platform::RectTransform>() : nullptr;
  if (!windowRect) return;
  const platform::Rect shown = windowRect->screenRect();
  int seen = 0;
  for (int i = 0; i < cells->childCount(); ++i) {
    platform::Node* cell = cells->child(i);
    const auto* rect = cell->GetComponent<platform::RectTransform>();
    if (!rect || !shown.Contains(rect->screenRect().Center())) continue;
    if (++seen == place) {
      Press(cell);
      return;
    }
  }
}

}  // namespace velmora
