/*
 * Tests each frame whether the node's box overlaps the design screen, and on the first overlap
 * disables itself and loads the picture.
 */
#include "frontend/deferred_image.h"

#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

void DeferredImage::Update() {
  const auto* rect = node().GetComponent<platform::RectTransform>();
  // Without a canvas the component stays enabled and looks again on the next frame.
  if (rect == nullptr || rect->canvas() == nullptr) return;
  const platform::Rect box = rect->screenRect();
  const platform::Vec2 screen = platform::DesignScreenSize();
  // Touching an edge is not enough: a box whose right side is at exactly 0 still waits.
  if (box.x >= screen.x || box.y >= screen.y || box.x + box.w <= 0.0f || box.y + box.h <= 0.0f) return;
  // Comes before the load, so a failing picture is not tried again every frame.
  SetEnabled(false);
  auto* image = node().GetComponent<platform::UiImage>();
  auto picture = engine().resources().Load<platform::Sprite>(sprite);
  if (image == nullptr || !picture) {
    platform::LogWarning("DeferredImage on \"" + node().path() + "\": no UiImage or no picture \"" + sprite + "\"");
    return;
  }
  image->SetSprite(std::move(picture));
}

}  // namespace velmora
