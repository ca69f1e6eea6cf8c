/*
 * Runs the input step of a frame: it drains the key and pointer queues, updates the state that
 * components poll, then forwards the pointer events. The pointer batch is walked twice, so the
 * polled answers already cover the whole frame when the first UI or gesture handler runs.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/input/gesture_service.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

void InputSystem::Tick(Engine& engine) {
  TakeKeys();
  app_.BeginFrame();
  queue_.TakePending(events_);
  pointerDownCount_ = 0;
  pointerDownScreen_ = {};
  for (const PointerEvent& event : events_) {
    TrackPointer(event);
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

// Before the app services start their frame, so an Escape of this frame is this frame's back key.
void InputSystem::TakeKeys() {
  keys_.TakePending(keyEvents_);
  keysDown_.reset();
  for (const KeyEvent& event : keyEvents_) {
    // Events apply in order, so a press and release within one frame leave the key not held, while
    // keysDown_ still records the press.
    keysHeld_.set(Index(event.key), event.down);
    if (!event.down) continue;
    keysDown_.set(Index(event.key));
    if (event.key == Key::Escape) app_.NotifyBackKey();
  }
}

void InputSystem::TrackPointer(const PointerEvent& event) {
  const auto held = std::find(heldPointers_.begin(), heldPointers_.end(), event.pointerId);
  // Ids stay unique in the list: a repeated Down adds nothing, and an Up for an unknown pointer is
  // ignored.
  if (event.kind == PointerEvent::Kind::Down && held == heldPointers_.end()) heldPointers_.push_back(event.pointerId);
  if (event.kind == PointerEvent::Kind::Up && held != heldPointers_.end()) heldPointers_.erase(held);
}

bool InputSystem::backKeyWentDown() const { return app_.backKeyDown(); }

}  // namespace velmora::platform
