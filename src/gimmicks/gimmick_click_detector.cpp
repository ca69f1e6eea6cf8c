/*
 * Writes one fixed log line for each drag, drag end and press event handed to it, and keeps no
 * state.
 */
#include "gimmicks/gimmick_click_detector.h"

#include "platform/core/log.h"

namespace velmora {

// To be logged, a kind must be accepted here and also have a case in OnPointer, whose default
// branch writes nothing.
bool GimmickClickDetector::WantsPointer(platform::UiPointerKind kind) const {
  return kind == platform::UiPointerKind::Drag || kind == platform::UiPointerKind::EndDrag ||
         kind == platform::UiPointerKind::Down;
}

void GimmickClickDetector::OnPointer(const platform::UiPointerData& data) {
  switch (data.kind) {
    case platform::UiPointerKind::Drag:
      platform::LogInfo("<color=red>GimmickClickDetector:OnDrag</color>");
      break;
    case platform::UiPointerKind::EndDrag:
      platform::LogInfo("<color=red>GimmickClickDetector:OnEndDrag</color>");
      break;
    case platform::UiPointerKind::Down:
      platform::LogInfo("<color=red>GimmickClickDetector:OnPointerDown</color>");
      break;
    default:
      break;
  }
}

}  // namespace velmora
