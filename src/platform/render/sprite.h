#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace velmora::platform {

// A named picture: a rectangle of a texture, its pivot (0..1 from the lower left) and how many
// of its pixels make one world unit.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;  // in texture pixels, origin top-left
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;

  Vec2 sizeInPixels() const { return {rect.w, rect.h}; }
  Vec2 sizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

}  // namespace velmora::platform
