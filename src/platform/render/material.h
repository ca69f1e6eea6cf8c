#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace velmora::platform {

// Named float parameters of a picture's look. The renderer reads the ones it knows:
//   "_Brightness"  multiplies the colour (0 black, 1 unchanged)
//   "_Fade"        multiplies the alpha (0 invisible, 1 unchanged)
// and, for the shader "Pulse", grows and fades the picture over time:
//   "_StartTime" (game seconds), "_AnimationTime" (seconds), "_StartWidth" and "_Width" (scale at
//   the start and at the end of the pulse).
// Other names are kept for whoever set them.
class Material {
 public:
  std::string shader = "Sprite";

  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  void SetFloat(std::string_view name, float value);

  // What the material does to a picture drawn at game time `now`.
  struct Effect {
    Color tint;         // multiplies the colour
    float scale = 1.0f; // multiplies the size
  };
  Effect EffectAt(float now) const;

 private:
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace velmora::platform
