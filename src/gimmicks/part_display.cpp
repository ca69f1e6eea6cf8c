/*
 * Finds the label or image that shows a part's state and swaps an image's picture for another from
 * the atlas.
 */
#include "gimmicks/part_display.h"

#include "platform/render/graphic.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"

namespace velmora {

platform::TextLabel* PartLabel(const platform::Node& part) {
  return part.GetComponentInChildren<platform::TextLabel>(true);
}

platform::UiImage* PartImage(const platform::Node& part) { return part.GetComponent<platform::UiImage>(); }

bool ShowPicture(platform::UiImage& image, const platform::SpriteAtlas* atlas, std::string_view name) {
  auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
  // Leaving early keeps the old picture on the image, so a wrong name never blanks a part.
  if (!sprite) return false;
  image.SetSprite(std::move(sprite));
  return true;
}

}  // namespace velmora
