#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {
class TextLabel;
}

namespace velmora {

// The menu's text speed button: its label names the kept speed ("Text speed: Normal"), and its
// click ("ButtonClickForTextSpeed", sent by the Button of its node) steps to the next speed and
// keeps it.
class TextSpeedButton : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> label;

  TextSpeedButton();
  void ButtonClickForTextSpeed();

 protected:
  void Start() override;

 private:
  void ShowSpeed();
};

}  // namespace velmora
