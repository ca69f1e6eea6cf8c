/*
 * Takes a fixed step off the remaining time per update and destroys the node at zero.
 */
#include "effects/autodestruct.h"

#include "platform/scene/node.h"

namespace velmora {

void Autodestruct::Update() {
  time -= kStepPerFrame;
  if (time <= 0.0f) platform::Destroy(node());
}

}  // namespace velmora
