/*
 * Moves a content box with the pointer and lets it glide on after the release. The start of a drag
 * stores the pointer and content positions, each move computes a new position from them and clamps
 * it, and the speed measured there drives Update once the drag has ended. Movement is written as
 * anchored positions, but the limits are checked in the view's local space, so clamping works only
 * for a direct child.
 */
#include "platform/input/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {
namespace {

// Below this speed (canvas pixels per second) free movement stops.
constexpr float kRestingSpeed = 1.0f;

// How far the content must move along one axis to stay within the view.
float Correction(float contentMin, float contentMax, float viewMin, float viewMax, bool alignLow) {
  const float contentSize = contentMax - contentMin;
  const float viewSize = viewMax - viewMin;
  // Content that fits is pinned to one edge: the low one for x (left), the high one for y (top, as
  // local y points up).
  if (contentSize <= viewSize) return alignLow ? viewMin - contentMin : viewMax - contentMax;
  // Content spanning 20..320 over a view of 0..200 leaves a gap at the low side and moves by -20.
  // As the content is larger here, both sides cannot have a gap at once.
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0.0f;
}

}  // namespace

RectTransform* ScrollView::contentRect() const {
  Node* node = content.get();
  return node != nullptr ? node->GetComponent<RectTransform>() : nullptr;
}

bool ScrollView::WantsPointer(UiPointerKind kind) const {
  return kind == UiPointerKind::BeginDrag || kind == UiPointerKind::Drag || kind == UiPointerKind::EndDrag;
}

void ScrollView::OnPointer(const UiPointerData& data) {
  switch (data.kind) {
    case UiPointerKind::BeginDrag: OnBeginDrag(data); break;
    case UiPointerKind::Drag: OnDrag(data); break;
    case UiPointerKind::EndDrag: OnEndDrag(data); break;
    default: break;
  }
}

Vec2 ScrollView::PointerInView(Vec2 screen) const {
  const RectTransform* view = node().GetComponent<RectTransform>();
  // Without a view rect every point maps to (0, 0), so a drag yields no movement.
  return view != nullptr ? view->ScreenToLocal(screen) : Vec2{};
}

void ScrollView::OnBeginDrag(const UiPointerData& data) {
  RectTransform* rect = contentRect();
  if (rect == nullptr) return;
  dragging_ = true;
  velocity_ = {};
  dragStartContent_ = lastContent_ = rect->anchoredPosition();
  // Starts from the press point, not the current one, so the distance covered before the drag was
  // recognised still counts.
  dragStartPointer_ = PointerInView(data.pressScreen);
  lastDragTime_ = engine().clock().unscaledTime();
}

void ScrollView::OnDrag(const UiPointerData& data) {
  RectTransform* rect = contentRect();
  if (rect == nullptr || !dragging_) return;
  // Measured from the start of the drag, not summed step by step: after pulling past a limit, the
  // content moves again only once the pointer has come back.
  const Vec2 moved = PointerInView(data.screen) - dragStartPointer_;
  Vec2 position = dragStartContent_;
  if (horizontal) position.x += moved.x;
  if (vertical) position.y += moved.y;
  rect->SetAnchoredPosition(position);
  ClampContent();

  const double now = engine().clock().unscaledTime();
  // Read after clamping, so the speed is the content's own and not the pointer's.
  const Vec2 current = rect->anchoredPosition();
  // The first Drag follows BeginDrag within the same pointer event, so no time may have passed;
  // the check avoids dividing by zero.
  if (now > lastDragTime_) {
    velocity_ = (current - lastContent_) / static_cast<float>(now - lastDragTime_);
    lastDragTime_ = now;
  }
  lastContent_ = current;
}

void ScrollView::OnEndDrag(const UiPointerData&) {
  dragging_ = false;
  // With inertia the last measured speed is kept for Update to glide on.
  if (!inertia) velocity_ = {};
}

void ScrollView::ClampContent() {
  RectTransform* rect = contentRect();
  const RectTransform* view = node().GetComponent<RectTransform>();
  if (rect == nullptr || view == nullptr || content->parent() != &node()) return;
  const Rect viewBox = view->localRect();
  const Rect box = rect->localRect();
  const Vec2 at = content->localPosition.xy();
  Vec2 shift;
  if (horizontal) shift.x = Correction(at.x + box.x, at.x + box.x + box.w, viewBox.x, viewBox.x + viewBox.w, true);
  if (vertical) shift.y = Correction(at.y + box.y, at.y + box.y + box.h, viewBox.y, viewBox.y + viewBox.h, false);
  if (shift.x == 0.0f && shift.y == 0.0f) return;
  rect->SetAnchoredPosition(rect->anchoredPosition() + shift);
  // Meeting a limit stops only that axis; the other may keep gliding.
  if (shift.x != 0.0f) velocity_.x = 0.0f;
  if (shift.y != 0.0f) velocity_.y = 0.0f;
}

void ScrollView::Update() {
  if (dragging_ || velocity_.Length() < kRestingSpeed) return;
  RectTransform* rect = contentRect();
  if (rect == nullptr) return;
  const float dt = engine().clock().unscaledDeltaTime();
  rect->SetAnchoredPosition(rect->anchoredPosition() + velocity_ * dt);
  // Raising the rate to the power dt makes the slowdown independent of the frame rate: at 0.135,
  // two half-second steps each keep about 0.367 of the speed, together 0.135.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  ClampContent();
}

}  // namespace velmora::platform
