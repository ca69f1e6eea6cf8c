#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_event.h"

namespace velmora::platform {

class AppServices;
class GestureService;
class InputQueue;
class UiPointerDispatcher;

// FramePhase::Input: starts the frame of the app services (the back key), then hands every
// pointer event that arrived since the last frame first to the UI dispatcher, then to the
// gesture service. Both see every event: the game decides itself whether a touch on the view
// lies under the interface.
//
// It also keeps what happened this frame for components that poll (engine.Service<InputSystem>()
// in Update): reading takes nothing away from the UI dispatcher or the gesture handlers, which
// get the same presses as always, and a press counts wherever it lands. The answers hold from
// this frame's Input phase to the next one's.
class InputSystem : public FrameSystem {
 public:
  InputSystem(InputQueue& queue, UiPointerDispatcher& ui, GestureService& gestures, AppServices& app)
      : queue_(queue), ui_(ui), gestures_(gestures), app_(app) {}

  void Tick(Engine& engine) override;

  // Whether a pointer went down this frame, and how many presses there were.
  bool pointerWentDown() const { return pointerDownCount_ > 0; }
  int pointerDownCount() const { return pointerDownCount_; }
  // Where the first press of this frame went down, in design-screen pixels (origin top-left,
  // y down); (0, 0) in a frame without one.
  Vec2 pointerDownScreen() const { return pointerDownScreen_; }
  // Whether the back key (Escape on the desktop) went down: AppServices::backKeyDown().
  bool backKeyWentDown() const;

 private:
  InputQueue& queue_;
  UiPointerDispatcher& ui_;
  GestureService& gestures_;
  AppServices& app_;
  std::vector<PointerEvent> events_;
  int pointerDownCount_ = 0;
  Vec2 pointerDownScreen_;
};

}  // namespace velmora::platform
