#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace velmora::platform {
class Node;
}

namespace velmora {

// The nodes kept across scene changes by the single-instance components of the game screen. The
// title screen destroys them all before it loads the game scene, so a new game screen starts
// with fresh ones.
class DontDestroyObjectManager {
 public:
  static void DontDestroyOnLoad(platform::Node& obj);
  static void DestroyAll();

 private:
  static inline std::vector<platform::Ref<platform::Node>> dontDestroyObjects;
};

}  // namespace velmora
