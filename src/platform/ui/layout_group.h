#pragma once

#include "platform/scene/component.h"

namespace velmora::platform {

// A component that places its node's children (a grid, a row). The canvas's layout pass calls
// Arrange on a node before laying out its children.
class LayoutGroup : public Component {
 public:
  virtual void Arrange() = 0;
};

}  // namespace velmora::platform
