#pragma once

#include <array>
#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velmora::platform {

class Canvas;

// The layout box of a UI node, in canvas pixels (design pixels, y up).
//
// The box's size is the parent box's size times (anchorMax - anchorMin) plus sizeDelta; its
// pivot (fractions of the box) sits at anchoredPosition from the anchor point, which is the
// pivot-weighted point between the anchors in the parent box. The node's localPosition holds
// the resulting pivot position, so tweens and code that move the node move the box; when the
// parent's size, the anchors or the pivot change, ApplyLayout keeps anchoredPosition by moving
// the node. The canvas's layout pass does this every frame; call it yourself after changing the
// fields to see the result at once. The node's scale and rotation act about the pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};
  // Whether pointer presses stop at this box (see docs/engine/ui.md for the full rule).
  bool raycastTarget = false;

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Anchored position as authored in templates; placed when the component wakes. Without one,
  // the node's position when it wakes is taken as its anchored position ((0, 0): at the anchor).
  void SetInitialAnchoredPosition(Vec2 position);

  // The box's size in canvas pixels.
  Vec2 size() const;
  // The box in its own local space: the pivot at the origin, y up.
  Rect localRect() const;
  // Re-places the node for the current parent size, anchors and pivot.
  void ApplyLayout();

  // Screen corners (design pixels, origin top-left, y down), in the order lower-left,
  // upper-left, upper-right, lower-right of the box; empty (all zero) without a canvas.
  std::array<Vec2, 4> ScreenCorners() const;
  // The screen-aligned bounds of the corners.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in the box's local space (pivot at the origin, y up).
  Vec2 ScreenToLocal(Vec2 screen) const;

  // The canvas the box belongs to: the nearest one on this node or above.
  Canvas* canvas() const;

 protected:
  void Awake() override;

 private:
  friend class LayoutPass;

  // The parent's box and the canvas, looked up again only when the tree changed shape.
  struct Lookups {
    uint64_t treeVersion = ~uint64_t{0};
    const RectTransform* parent = nullptr;
    Canvas* canvas = nullptr;
  };
  const Lookups& lookups() const;
  // The box of the node's parent, or nullptr when the parent has none.
  const RectTransform* parentRect() const { return lookups().parent; }
  Vec2 AnchorPoint() const;
  // The box's size in a parent box of that size.
  Vec2 SizeIn(Vec2 parentSize) const;
  // The anchor point in a parent box of that size and pivot.
  Vec2 AnchorPointIn(Vec2 parentSize, Vec2 parentPivot) const;
  // Moves the node with its anchor point, keeping anchoredPosition.
  void PlaceAt(Vec2 anchor);
  Vec2 LocalPoint(const Canvas& owner, Vec2 screen) const;

  mutable Lookups lookups_;
  Vec2 placedAnchor_;  // the anchor point localPosition was last placed from
  Vec2 initialAnchored_;
  bool hasInitialAnchored_ = false;
};

}  // namespace velmora::platform
