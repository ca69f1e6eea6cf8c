#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace velmora {

// One running object action, such as a drawer that has been pulled out.
struct ActionItem {
  // The number of running actions plus one, when it started.
  int actionNumber = 0;
  // The object node that moved and its touch point node.
  platform::Ref<platform::Node> actionObject;
  platform::Ref<platform::Node> actionCollider;
  // Both nodes go back to the positions below when the action ends.
  bool actionNeedPosition = false;
  platform::Vec3 actionDefaultObjectPosition{};
  platform::Vec3 actionDefaultColliderPosition{};
  // The action id, from the rule's eventId.
  std::string actionCode;
  // The looping sound stopped when the action ends; empty for none.
  std::string actionSoundCode;
};

}  // namespace velmora
