#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace velmora::platform {

// What every drawn component has: a colour (with alpha) and a material.
class Graphic : public Component {
 public:
  Color color;
  Material material;
};

// A graphic that shows a sprite. While it holds a sprite of a picture decoded on demand
// (picture.h), it counts as one of the picture's users, which keeps the pixels when unused
// pictures are released.
class SpriteGraphic : public Graphic {
 public:
  SpriteGraphic() = default;
  ~SpriteGraphic() override;
  SpriteGraphic(const SpriteGraphic&) = delete;
  SpriteGraphic& operator=(const SpriteGraphic&) = delete;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  // The shown sprite's name; empty when there is none.
  const std::string& spriteName() const;

 private:
  std::shared_ptr<const Sprite> sprite_;
};

// A sprite in the world, drawn through the camera. Higher sortingOrder draws later; equal
// orders keep tree order.
class SpriteRenderer : public SpriteGraphic {
 public:
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
};

// A sprite filling its node's UI rectangle on a canvas.
class UiImage : public SpriteGraphic {
 public:
  bool preserveAspect = false;
};

}  // namespace velmora::platform
