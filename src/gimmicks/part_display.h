#pragma once

#include <string_view>

namespace velmora::platform {
class Node;
class SpriteAtlas;
class TextLabel;
class UiImage;
}  // namespace velmora::platform

namespace velmora {

// What shows a part's state: the first text label on the part's node or beneath it (inactive
// ones included), or the image on the part's node itself. Null when the template gave it none.
platform::TextLabel* PartLabel(const platform::Node& part);
platform::UiImage* PartImage(const platform::Node& part);

// Shows the atlas's picture `name` on the image, so the name the image shows is always the
// atlas key. False, with nothing changed, when there is no atlas or it has no such picture.
bool ShowPicture(platform::UiImage& image, const platform::SpriteAtlas* atlas, std::string_view name);

}  // namespace velmora
