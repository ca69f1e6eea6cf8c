/*
 * Reads a node's picture name and sets its picture colour through whichever of two components it
 * carries, sprite renderer or UI image. Both name lookups share one template, and the order of its
 * type arguments decides which component is asked first.
 */
#include "controller/scene_access.h"

#include "platform/render/graphic.h"

namespace velmora {
namespace {

// Lives for the whole program, so the view returned for a node without a picture stays valid.
const std::string kNoName;

template <class First, class Second>
std::string_view PictureNameOf(const platform::Node& node) {
  // The first component found decides, even when its own name is empty.
  if (const auto* first = node.GetComponent<First>()) return first->spriteName();
  if (const auto* second = node.GetComponent<Second>()) return second->spriteName();
  return kNoName;
}

}  // namespace

std::string_view PictureName(const platform::Node& node) {
  return PictureNameOf<platform::SpriteRenderer, platform::UiImage>(node);
}

std::string_view ImagePictureName(const platform::Node& node) {
  return PictureNameOf<platform::UiImage, platform::SpriteRenderer>(node);
}

bool SetPictureColor(platform::Node& node, platform::Color color) {
  // With both components present, only the sprite renderer is coloured.
  if (auto* sprite = node.GetComponent<platform::SpriteRenderer>()) {
    sprite->color = color;
    return true;
  }
  if (auto* image = node.GetComponent<platform::UiImage>()) {
    image->color = color;
    return true;
  }
  return false;
}

}  // namespace velmora
