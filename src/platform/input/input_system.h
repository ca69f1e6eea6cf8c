#pragma once

#include <vector>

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
class InputSystem : public FrameSystem {
 public:
  InputSystem(InputQueue& queue, UiPointerDispatcher& ui, GestureService& gestures, AppServices& app)
      : queue_(queue), ui_(ui), gestures_(gestures), app_(app) {}

  void Tick(Engine& engine) override;

 private:
  InputQueue& queue_;
  UiPointerDispatcher& ui_;
  GestureService& gestures_;
  AppServices& app_;
  std::vector<PointerEvent> events_;
};

}  // namespace velmora::platform
