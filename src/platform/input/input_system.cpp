#include "platform/input/input_system.h"

#include "platform/input/gesture_service.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

void InputSystem::Tick(Engine& engine) {
  app_.BeginFrame();
  queue_.TakePending(events_);
  pointerDownCount_ = 0;
  pointerDownScreen_ = {};
  for (const PointerEvent& event : events_) {
    if (event.kind != PointerEvent::Kind::Down) continue;
    if (pointerDownCount_ == 0) pointerDownScreen_ = event.screen;
    ++pointerDownCount_;
  }
  const double now = engine.clock().unscaledTime();
  for (const PointerEvent& event : events_) {
    ui_.Process(event);
    gestures_.Process(event, now);
  }
}

bool InputSystem::backKeyWentDown() const { return app_.backKeyDown(); }

}  // namespace velmora::platform
