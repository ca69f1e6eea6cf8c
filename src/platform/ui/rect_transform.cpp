/*
 * Turns anchors, pivot and sizeDelta into a box size and a node position, and maps that box to and
 * from the screen. The anchor point last used is remembered, so a new layout shifts the node by
 * the difference and keeps whatever offset it has, including moves made by other code. Sizes are
 * resolved up the parent chain, or from a parent size that LayoutPass hands in. Parent and canvas
 * come from a cache keyed on the tree version.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace velmora::platform {
namespace {

constexpr Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 Mix(Vec2 a, Vec2 b, Vec2 t) { return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)}; }

}  // namespace

void RectTransform::Awake() {
  // Without an authored anchored position, the node's position so far is its offset from the
  // anchor: a box that gives neither sits at its anchor. A layout pass may already have placed a
  // box that wakes late (one that starts hidden); its offset is then kept, not added again.
  const Vec2 anchored = hasInitialAnchored_ ? initialAnchored_ : node().localPosition.xy() - placedAnchor_;
  // Overwritten only after the offset was read, since that offset is measured from the old anchor.
  placedAnchor_ = AnchorPoint();
  node().localPosition.x = placedAnchor_.x + anchored.x;
  node().localPosition.y = placedAnchor_.y + anchored.y;
}

const RectTransform::Lookups& RectTransform::lookups() const {
  const uint64_t version = node().engine().treeVersion();
  if (lookups_.treeVersion != version) {
    const Node* parent = node().parent();
    lookups_.parent = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    lookups_.canvas = node().GetComponentInParent<Canvas>();
    lookups_.treeVersion = version;
  }
  return lookups_;
}

Vec2 RectTransform::size() const {
  const RectTransform* parent = parentRect();
  return parent != nullptr ? SizeIn(parent->size()) : sizeDelta;
}

// With parent width 200, anchors 0 and 1 and sizeDelta -20, the width is 200 * 1 - 20 = 180. Equal
// anchors cancel the parent's size and leave sizeDelta alone.
Vec2 RectTransform::SizeIn(Vec2 parentSize) const { return Mul(parentSize, anchorMax - anchorMin) + sizeDelta; }

Vec2 RectTransform::AnchorPointIn(Vec2 parentSize, Vec2 parentPivot) const {
  // Measured from the parent's pivot, the origin of its children's positions. With parent width
  // 200 and pivot 0.5, anchors 0 and 1 and own pivot 0.25, x is 200 * (0.25 - 0.5) = -50.
  return Mul(parentSize, Mix(anchorMin, anchorMax, pivot) - parentPivot);
}

Vec2 RectTransform::AnchorPoint() const {
  const RectTransform* parent = parentRect();
  if (parent == nullptr) return {};
  return AnchorPointIn(parent->size(), parent->pivot);
}

Rect RectTransform::localRect() const {
  const Vec2 s = size();
  return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::ApplyLayout() { PlaceAt(AnchorPoint()); }

void RectTransform::PlaceAt(Vec2 anchor) {
  if (anchor == placedAnchor_) return;
  // Moved by the difference, not set: when the anchor goes from 10 to 30, a node at 15 lands at 35
  // and keeps its offset of 5.
  node().localPosition.x += anchor.x - placedAnchor_.x;
  node().localPosition.y += anchor.y - placedAnchor_.y;
  placedAnchor_ = anchor;
}

Vec2 RectTransform::anchoredPosition() const { return node().localPosition.xy() - placedAnchor_; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Refreshes placedAnchor_ first; from a stale anchor the node would sit off its place until the
  // next layout.
  ApplyLayout();
  node().localPosition.x = placedAnchor_.x + position.x;
  node().localPosition.y = placedAnchor_.y + position.y;
}

void RectTransform::SetInitialAnchoredPosition(Vec2 position) {
  initialAnchored_ = position;
  hasInitialAnchored_ = true;
}

Canvas* RectTransform::canvas() const { return lookups().canvas; }

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  const Canvas* owner = canvas();
  if (owner == nullptr) return {};
  const Rect r = localRect();
  const Affine2 toCanvas = owner->node().worldMatrix().Inverse() * node().worldMatrix();
  const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
  std::array<Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = owner->LocalToScreen(toCanvas.Apply(local[i]));
  return corners;
}

Rect RectTransform::screenRect() const {
  const auto corners = ScreenCorners();
  // Rotation and the flipped y change which corner is the extreme one, so all four are compared.
  // Without a canvas the corners are zero and so is the result.
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 RectTransform::LocalPoint(const Canvas& owner, Vec2 screen) const {
  return node().worldMatrix().Inverse().Apply(owner.ScreenToWorld(screen));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const Canvas* owner = canvas();
  return owner != nullptr ? LocalPoint(*owner, screen) : Vec2{};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  // The pointer hit test asks this of every box it passes; one walk up to the canvas will do.
  const Canvas* owner = canvas();
  return owner != nullptr && localRect().Contains(LocalPoint(*owner, screen));
}

}  // namespace velmora::platform
