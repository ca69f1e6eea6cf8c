/*
 * Maps linear progress to eased progress and looks up curves by name.
 */
#include "platform/tween/easing.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/ascii_case.h"

namespace velmora::platform {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;

// A curve without a row here cannot be chosen by name; the array size has to match the rows.
constexpr std::array<std::pair<std::string_view, Ease>, 11> kNames{{
    {"linear", Ease::Linear},
    {"easeinquad", Ease::EaseInQuad},
    {"easeoutquad", Ease::EaseOutQuad},
    {"easeinoutquad", Ease::EaseInOutQuad},
    {"easeincubic", Ease::EaseInCubic},
    {"easeoutcubic", Ease::EaseOutCubic},
    {"easeinoutcubic", Ease::EaseInOutCubic},
    {"easeinsine", Ease::EaseInSine},
    {"easeoutsine", Ease::EaseOutSine},
    {"easeinoutsine", Ease::EaseInOutSine},
    {"easeoutback", Ease::EaseOutBack},
}};

}  // namespace

float ApplyEase(Ease ease, float t) {
  // t is not clamped here; the tween service keeps it in 0..1.
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseInQuad:
      return t * t;
    case Ease::EaseOutQuad:
      return t * (2.0f - t);
    case Ease::EaseInOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump where the formula changes.
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::EaseInCubic:
      return t * t * t;
    case Ease::EaseOutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::EaseInOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::EaseInSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::EaseOutSine:
      return std::sin(t * kHalfPi);
    case Ease::EaseInOutSine:
      return 0.5f * (1.0f - std::cos(2.0f * kHalfPi * t));
    case Ease::EaseOutBack: {
      constexpr float s = 1.70158f;
      const float u = t - 1.0f;
      // Overshoots before settling: at t = 0.5, u is -0.5 and the result about 1.088; the peak is
      // about 1.10 near t = 0.58. Callers cannot take a result of 1 or more as the end.
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [known, ease] : kNames) {
    if (EqualsIgnoringAsciiCase(name, known)) return ease;
  }
  return std::nullopt;
}

}  // namespace velmora::platform
