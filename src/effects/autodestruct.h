#pragma once

#include "platform/scene/component.h"

namespace velmora {

// Removes its node after `time` runs out, counted in fixed steps per frame: from 1 it takes 20
// frames whatever the frame rate.
class Autodestruct : public platform::Component {
 public:
  static constexpr float kStepPerFrame = 0.05f;

  float time = 1.0f;

 protected:
  void Update() override;
};

}  // namespace velmora
