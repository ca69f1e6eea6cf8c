/*
 * Stores float parameters by name and turns the known ones into a tint and a scale at draw time,
 * with defaults that leave the picture unchanged.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace velmora::platform {

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
  auto it = floats_.find(name);
  if (it == floats_.end()) {
    floats_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

Material::Effect Material::EffectAt(float now) const {
  Effect effect;
  const float brightness = std::clamp(GetFloat("_Brightness", 1.0f), 0.0f, 1.0f);
  effect.tint = {brightness, brightness, brightness, std::clamp(GetFloat("_Fade", 1.0f), 0.0f, 1.0f)};
  if (shader == "Pulse") {
    const float duration = GetFloat("_AnimationTime", 0.0f);
    // Without a duration the pulse counts as over, so its alpha is 0; without a start time it
    // stays at its beginning. Started at 2 for 0.5 seconds, at 2.25 it is halfway, with half the
    // alpha.
    const float t = duration > 0.0f ? std::clamp((now - GetFloat("_StartTime", now)) / duration, 0.0f, 1.0f) : 1.0f;
    effect.scale = Lerp(GetFloat("_StartWidth", 1.0f), GetFloat("_Width", 1.0f), t);
    effect.tint.a *= 1.0f - t;
  }
  return effect;
}

}  // namespace velmora::platform
