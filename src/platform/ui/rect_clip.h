#pragma once

#include "platform/scene/component.h"

namespace velmora::platform {

// Cuts the drawing and the pointer hits of this node's descendants to this node's box (the
// viewport of a scroll view). Needs a RectTransform on the same node.
class RectClip : public Component {};

}  // namespace velmora::platform
