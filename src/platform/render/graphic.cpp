/*
 * Keeps a picture's user count in step with the sprite components holding it: SetSprite moves the
 * count, the destructor gives it back.
 */
#include "platform/render/graphic.h"

#include "platform/render/picture.h"

namespace velmora::platform {
namespace {

Picture* PictureOf(const std::shared_ptr<const Sprite>& sprite) {
  return sprite ? dynamic_cast<Picture*>(sprite->texture.get()) : nullptr;
}

}  // namespace

SpriteGraphic::~SpriteGraphic() {
  if (Picture* picture = PictureOf(sprite_)) picture->RemoveUser();
}

void SpriteGraphic::SetSprite(std::shared_ptr<const Sprite> sprite) {
  // Added before the old one is removed, so setting the same picture again goes 1, 2, 1 and never
  // touches 0.
  if (Picture* picture = PictureOf(sprite)) picture->AddUser();
  if (Picture* picture = PictureOf(sprite_)) picture->RemoveUser();
  sprite_ = std::move(sprite);
}

const std::string& SpriteGraphic::spriteName() const {
  static const std::string kNone;
  return sprite_ ? sprite_->name : kNone;
}

}  // namespace velmora::platform
