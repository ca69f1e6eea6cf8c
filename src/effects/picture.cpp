/*
 * Finds a node's picture and changes or compares its colour for the effects. The setters go
 * through FindPicture, so they agree on which picture a node has and report false when there is
 * none.
 */
#include "effects/picture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/graphic.h"
#include "platform/scene/node.h"

namespace velmora {

using platform::Color;
using platform::Lerp;
using platform::Node;
using platform::SpriteGraphic;
using platform::SpriteRenderer;
using platform::UiImage;
using platform::Vec3;

namespace {

// Allowed per channel, alpha included: 0.999995 equals 1, while 0.9999 does not.
constexpr float kColorTolerance = 1e-5f;

}  // namespace

SpriteGraphic* FindPicture(const Node& node) {
  // The UI image wins when a node has both, and the sprite renderer then stays untouched.
  if (auto* image = node.GetComponent<UiImage>()) return image;
  return node.GetComponent<SpriteRenderer>();
}

bool SetPictureColor(const Node& node, Color color) {
  SpriteGraphic* picture = FindPicture(node);
  if (picture == nullptr) return false;
  picture->color = color;
  return true;
}

bool TogglePictureEnabled(const Node& node) {
  SpriteGraphic* picture = FindPicture(node);
  if (picture == nullptr) return false;
  picture->SetEnabled(!picture->enabled());
  return true;
}

bool SameColor(Color a, Color b) {
  return std::fabs(a.r - b.r) <= kColorTolerance && std::fabs(a.g - b.g) <= kColorTolerance &&
         std::fabs(a.b - b.b) <= kColorTolerance && std::fabs(a.a - b.a) <= kColorTolerance;
}

Color LerpColor(Color from, Color to, float t) {
  // Gives `to` itself, so rounding cannot leave the last step slightly off. Below 0 the factor
  // counts as 0, so -0.5 starts from `from`.
  if (t >= 1.0f) return to;
  t = std::max(t, 0.0f);
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 LerpVec3(Vec3 from, Vec3 to, float t) {
  if (t >= 1.0f) return to;
  t = std::max(t, 0.0f);
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

}  // namespace velmora
