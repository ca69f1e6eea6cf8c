#include "platform/render/graphic.h"

namespace velmora::platform {

const std::string& SpriteGraphic::spriteName() const {
  static const std::string kNone;
  return sprite_ ? sprite_->name : kNone;
}

}  // namespace velmora::platform
