#pragma once

namespace velmora::platform {
class Node;
}

namespace velmora {

// Shakes a node about its place and leaves it there.
class ObjectShaker {
 public:
  static void ShakeNormal(platform::Node& shakeObj);
  static void ShakeLight(platform::Node& shakeObj);
};

}  // namespace velmora
