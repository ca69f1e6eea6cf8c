#pragma once

#include "platform/core/math.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/time/sequence.h"

namespace velmora {

// Timed changes for a caller to run with StartSequence. Each step adds the frame's duration,
// applies the interpolation (its parameter limited to 0..1, so the last step lands exactly on
// the end value) and waits one frame. A sequence whose target goes away ends.
class Tools {
 public:
  // From the node's local scale to `desireScale` over `duration` seconds.
  static platform::Sequence ChangeScale(platform::Ref<platform::Node> obj, platform::Vec3 desireScale, float duration);
  // From the picture's colour to `color` over `duration` seconds.
  static platform::Sequence ChangeSpriteColor(platform::Ref<platform::SpriteGraphic> target, float duration,
                                              platform::Color color);
  // `blinkQTY` half blinks of `duration` seconds each between the two colours, one frame apart,
  // while the target's node is active: a pass at `colorStart` goes to `colorEnd`, one at
  // `colorEnd` goes back, one at neither changes nothing.
  static platform::Sequence ColorSmoothBlink(platform::Ref<platform::SpriteGraphic> target, int blinkQTY,
                                             float duration, platform::Color colorStart, platform::Color colorEnd);
  // The size of the node's sprite in world units times its local scale; (0, 0) without a sprite.
  static platform::Vec2 TrueSize(const platform::Node& obj);
};

}  // namespace velmora
