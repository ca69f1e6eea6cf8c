#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/input/key_event.h"
#include "platform/input/pointer_event.h"
#include "platform/render/letterbox.h"

namespace velmora::platform {

// Turns SDL mouse and touch events into pointer events in design-screen pixels. The mouse is
// pointer 0 (left button only); each finger holds the lowest free id from 1. Mouse events that SDL makes
// up from touches are ignored, so a tap counts once. Presses on the letterbox bars are ignored;
// a drag that leaves the picture keeps reporting (outside 0..size) until it is released.
// Keys the engine knows become key events, without the repeats of a held key.
class SdlInputMapper {
 public:
  SdlInputMapper(InputQueue& queue, KeyQueue& keys) : queue_(queue), keys_(keys) {}

  // `windowPoints` is the letterbox of the window in the units of its mouse events (points).
  // True when the event was a pointer or key event.
  bool Handle(const SDL_Event& event, const Letterbox& windowPoints, Vec2 windowSizePoints);

 private:
  void Push(PointerEvent::Kind kind, Vec2 design, int id) { queue_.Push({kind, design, id}); }
  bool HandleKey(const SDL_KeyboardEvent& key);

  InputQueue& queue_;
  KeyQueue& keys_;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

// The engine's key for an SDL key: Escape and the Android back key are Escape, the keypad's
// Enter and digits are Enter and the digits.
std::optional<Key> EngineKeyOf(SDL_Keycode key);

// Keys the window keeps for itself: they never reach the game.
enum class KeyAction { None, ToggleFullscreen, Screenshot };
KeyAction KeyActionOf(const SDL_KeyboardEvent& key);

}  // namespace velmora::platform
