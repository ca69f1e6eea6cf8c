#include "platform/input/input_system.h"

#include "platform/input/gesture_service.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

void InputSystem::Tick(Engine& engine) {
  app_.BeginFrame();
  queue_.TakePending(events_);
  const double now = engine.clock().unscaledTime();
  for (const PointerEvent& event : events_) {
    ui_.Process(event);
    gestures_.Process(event, now);
  }
}

}  // namespace velmora::platform
