#pragma once

#include <SDL.h>

#include <map>

#include "platform/input/pointer_event.h"
#include "platform/render/letterbox.h"

namespace velmora::platform {

// Turns SDL mouse and touch events into pointer events in design-screen pixels. The mouse is
// pointer 0 (left button only); each finger holds the lowest free id from 1. Mouse events that SDL makes
// up from touches are ignored, so a tap counts once. Presses on the letterbox bars are ignored;
// a drag that leaves the picture keeps reporting (outside 0..size) until it is released.
class SdlInputMapper {
 public:
  explicit SdlInputMapper(InputQueue& queue) : queue_(queue) {}

  // `windowPoints` is the letterbox of the window in the units of its mouse events (points).
  // True when the event was a pointer event.
  bool Handle(const SDL_Event& event, const Letterbox& windowPoints, Vec2 windowSizePoints);

 private:
  void Push(PointerEvent::Kind kind, Vec2 design, int id) { queue_.Push({kind, design, id}); }

  InputQueue& queue_;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

// Keys the desktop gives the game and the window.
enum class KeyAction { None, Back, ToggleFullscreen, Screenshot };
KeyAction KeyActionOf(const SDL_KeyboardEvent& key);

}  // namespace velmora::platform
