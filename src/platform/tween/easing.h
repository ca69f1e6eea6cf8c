#pragma once

#include <optional>
#include <string_view>

namespace velmora::platform {

// Easing curves: f(0) = 0, f(1) = 1. EaseOutQuad is the default of every tween: it starts
// briskly and settles softly, which reads well for fades and short moves alike.
enum class Ease {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseOutBack,
};

inline constexpr Ease kDefaultEase = Ease::EaseOutQuad;

float ApplyEase(Ease ease, float t);
// "linear", "easeInOutSine"... (letter case ignored); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace velmora::platform
