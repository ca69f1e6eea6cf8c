#pragma once

#include "platform/scene/component.h"

namespace velmora {

// The ending screen's own root: its Home button, a template of its own that cannot name the
// controller's node, sends "ButtonClickForHome" here and the controller takes the player back to
// the start menu.
class EndingScreen : public platform::Component {
 public:
  EndingScreen();
};

}  // namespace velmora
