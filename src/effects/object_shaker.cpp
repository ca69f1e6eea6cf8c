/*
 * Passes one of two fixed strengths to the tween service's shake: the normal one moves the node on
 * both axes, the light one along x only, each for 0.3 s.
 */
#include "effects/object_shaker.h"

#include "platform/scene/node.h"
#include "platform/tween/tween_service.h"

namespace velmora {

namespace {

struct ShakeStrength {
  float x;
  float y;
  float time;
};

constexpr ShakeStrength kNormal{0.3f, 0.1f, 0.3f};
constexpr ShakeStrength kLight{0.2f, 0.0f, 0.3f};

void Shake(platform::Node& node, const ShakeStrength& strength) {
  platform::Tweens(node).Shake(node, {{"x", strength.x}, {"y", strength.y}, {"time", strength.time}});
}

}  // namespace

void ObjectShaker::ShakeNormal(platform::Node& shakeObj) { Shake(shakeObj, kNormal); }
void ObjectShaker::ShakeLight(platform::Node& shakeObj) { Shake(shakeObj, kLight); }

}  // namespace velmora
