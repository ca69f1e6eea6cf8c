#pragma once

#include "platform/core/math.h"

namespace velmora::platform {

// Where the design screen sits in a window: scaled uniformly to the largest size that fits and
// centred, with bars on the two sides that are left over.
struct Letterbox {
  Rect viewport;  // window pixels
  float scale = 1.0f;  // window pixels per design pixel

  // A window point (pixels) as a design-screen point; points on the bars land outside 0..size.
  Vec2 WindowToDesign(Vec2 window) const;
  Vec2 DesignToWindow(Vec2 design) const;
  bool ContainsWindowPoint(Vec2 window) const;

  friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

Letterbox FitDesignScreen(Vec2 windowSize, Vec2 designSize);

// The largest window of the design screen's shape that fits `available` (a desktop's usable
// area) with `margin` left around it, scaled by whole steps of 1/8 so the picture stays crisp.
// Never smaller than a quarter of the design size.
Vec2 InitialWindowSize(Vec2 available, Vec2 designSize, float margin = 0.9f);

}  // namespace velmora::platform
