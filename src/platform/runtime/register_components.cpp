/*
 * Fills the component registry with the names that templates and scenes use for the runtime's
 * components. Each Register call returns a builder, and each Field call on it ties a JSON key to a
 * member, whose C++ type selects the FieldCodec that reads it. The strings are the data format:
 * changing one makes existing files fail with an unknown type or field, while a C++ member can be
 * renamed freely. InstallRuntime calls this first, before it adds any service.
 */
#include "platform/audio/sound_source.h"
#include "platform/input/button.h"
#include "platform/input/grid_layout.h"
#include "platform/input/pointer_event_trigger.h"
#include "platform/input/scroll_view.h"
#include "platform/physics/collider2d.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {

// Calling it again on the same registry does not duplicate fields, since registering a known name
// clears its list first. It does raise the version and invalidate FieldInfo pointers taken
// earlier.
void RegisterRuntimeComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("raycastTarget", &RectTransform::raycastTarget)
      .FieldFn("anchoredPosition", [](RectTransform& rect, const nlohmann::json& j, FieldContext& ctx) {
        // Goes through a setter, so a plain member pointer would not do. Read has already reported
        // any error when it returns false, and the rect is then left alone.
        Vec2 position;
        if (FieldCodec<Vec2>::Read(j, position, ctx)) rect.SetInitialAnchoredPosition(position);
      });
  registry.Register<Canvas>("Canvas")
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("pixelsPerUnit", &Canvas::pixelsPerUnit)
      .Field("sortingOrder", &Canvas::sortingOrder);
  // Has no fields, so any key other than "type" and "enabled" is reported as unknown.
  registry.Register<RectClip>("RectClip");
  registry.Register<Button>("Button")
      .Field("onClick", &Button::onClick)
      .Field("target", &Button::target)
      .Field("interactable", &Button::interactable);
  registry.Register<PointerEventTrigger>("PointerEventTrigger")
      .Field("onPointerDown", &PointerEventTrigger::onPointerDown)
      .Field("onPointerUp", &PointerEventTrigger::onPointerUp)
      .Field("onClick", &PointerEventTrigger::onClick)
      .Field("onBeginDrag", &PointerEventTrigger::onBeginDrag)
      .Field("onDrag", &PointerEventTrigger::onDrag)
      .Field("onEndDrag", &PointerEventTrigger::onEndDrag)
      .Field("target", &PointerEventTrigger::target);
  registry.Register<ScrollView>("ScrollView")
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate);
  registry.Register<GridLayout>("GridLayout")
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("padding", &GridLayout::padding)
      .Field("fitContent", &GridLayout::fitContent);
  // offset is declared in Collider2D, so its member pointer belongs to the base class. Field
  // deduces the member type from a pointer into the registered class, and template deduction does
  // not make that base-to-derived conversion; without the cast here and for the circle the call
  // would not compile.
  registry.Register<BoxCollider2D>("BoxCollider2D")
      .Field("offset", static_cast<Vec2 BoxCollider2D::*>(&Collider2D::offset))
      .Field("size", &BoxCollider2D::size);
  registry.Register<CircleCollider2D>("CircleCollider2D")
      .Field("offset", static_cast<Vec2 CircleCollider2D::*>(&Collider2D::offset))
      .Field("radius", &CircleCollider2D::radius);
  registry.Register<SoundSource>("SoundSource")
      .Field("clip", &SoundSource::clip)
      .Field("volume", &SoundSource::volume)
      .Field("loop", &SoundSource::loop)
      .Field("playOnAwake", &SoundSource::playOnAwake)
      .Field("stream", &SoundSource::stream);
}

}  // namespace velmora::platform
