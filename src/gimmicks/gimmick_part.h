#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora {

class GimmickScreen;

// A part of a puzzle screen (a dial, toggle, key, button or tile) on a direct child of the
// screen's node. Its button calls "OnButtonClick" (picture dials: "OnButtonClick1" to
// "OnButtonClick8", the handler of the part's position); every one hands the press to the
// screen, which reads the part's state from its display.
class GimmickPart : public platform::Component {
 public:
  GimmickPart();

  // The screen on the part's parent; null when the template put the part elsewhere.
  GimmickScreen* screen() const { return screen_.get(); }

 protected:
  void Awake() override;
  // A press of this part, before the screen takes it.
  virtual void OnPressed() {}

 private:
  void OnButtonClick();

  platform::Ref<GimmickScreen> screen_;
};

}  // namespace velmora
