/*
 * Translates SDL events into entries of the engine's pointer and key queues. A press must start
 * inside the letterbox, and later moves and releases count only while that press is remembered in
 * mouseDown_ or fingers_, so the queue gets no Move or Up without its Down. Key events pass
 * through EngineKeyOf on their way to the key queue. KeyActionOf is a separate, stateless test of
 * a key event.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <algorithm>

namespace velmora::platform {

bool SdlInputMapper::Handle(const SDL_Event& event, const Letterbox& box, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      const Vec2 window{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      // A second Down while the button is already held is dropped, which keeps Down and Up paired.
      if (!box.ContainsWindowPoint(window) || mouseDown_) return false;
      mouseDown_ = true;
      Push(PointerEvent::Kind::Down, box.WindowToDesign(window), 0);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      Push(PointerEvent::Kind::Move,
           box.WindowToDesign({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}), 0);
      return true;
    case SDL_MOUSEBUTTONUP:
      // There is no letterbox test here: a button let go over a bar must still end the drag, or
      // mouseDown_ would stay set and block later presses.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
      mouseDown_ = false;
      Push(PointerEvent::Kind::Up,
           box.WindowToDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}), 0);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so x = 0.5 in a window 800 points
      // wide becomes 400.
      const Vec2 window{event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y};
      const Vec2 design = box.WindowToDesign(window);
      auto it = fingers_.find(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (it != fingers_.end() || !box.ContainsWindowPoint(window)) return false;
        int id = 1;  // the lowest id no finger holds
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
        // With ids 1 and 2 held, lifting the first finger frees 1, and the next finger down gets 1
        // rather than 3.
        fingers_[event.tfinger.fingerId] = id;
        Push(PointerEvent::Kind::Down, design, id);
        return true;
      }
      // A finger whose press was refused was not stored, so its moves and release end here.
      if (it == fingers_.end()) return false;
      const int id = it->second;
      if (event.type == SDL_FINGERUP) {
        fingers_.erase(it);
        Push(PointerEvent::Kind::Up, design, id);
      } else {
        Push(PointerEvent::Kind::Move, design, id);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    default: return false;
  }
}

bool SdlInputMapper::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return false;
  const std::optional<Key> engineKey = EngineKeyOf(key.keysym.sym);
  if (!engineKey) return false;
  keys_.Push({*engineKey, key.type == SDL_KEYDOWN});
  return true;
}

std::optional<Key> EngineKeyOf(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return DigitKey(key - SDLK_0);
  // SDL orders the keypad codes 1 to 9 and then 0, so 7 gives 1 + 6 = 7 here and the keypad 0
  // needs its own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return DigitKey(1 + (key - SDLK_KP_1));
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  switch (key) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_KP_0: return Key::Digit0;
    default: return std::nullopt;
  }
}

KeyAction KeyActionOf(const SDL_KeyboardEvent& key) {
  if (key.type != SDL_KEYDOWN || key.repeat != 0) return KeyAction::None;
  switch (key.keysym.sym) {
    case SDLK_F11: return KeyAction::ToggleFullscreen;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return (key.keysym.mod & KMOD_ALT) != 0 ? KeyAction::ToggleFullscreen : KeyAction::None;
    case SDLK_F12: return KeyAction::Screenshot;
    default: return KeyAction::None;
  }
}

}  // namespace velmora::platform
