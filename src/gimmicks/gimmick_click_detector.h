#pragma once

#include "platform/input/ui_pointer.h"
#include "platform/scene/component.h"

namespace velmora {

// A diagnostic a template may put on any part: it logs the drags and presses its node gets
// and forwards nothing.
class GimmickClickDetector : public platform::Component, public platform::UiPointerHandler {
 public:
  bool WantsPointer(platform::UiPointerKind kind) const override;
  void OnPointer(const platform::UiPointerData& data) override;
};

}  // namespace velmora
