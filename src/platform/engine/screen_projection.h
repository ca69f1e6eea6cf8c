#pragma once

#include <optional>

#include "platform/core/math.h"

namespace velmora::platform {

class Node;

// Where a node appears on the design screen. A service provided by whoever knows the cameras and
// canvases (the render side); without it, tools assume world nodes seen by a camera at the
// world origin.
class ScreenProjection {
 public:
  virtual ~ScreenProjection() = default;
  // The screen point (design pixels, top-left origin) of the node's centre, or nothing when the
  // node is not on any screen.
  virtual std::optional<Vec2> ScreenPointOf(const Node& node) const = 0;
};

}  // namespace velmora::platform
