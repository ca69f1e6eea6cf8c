#pragma once

#include <string>

#include "platform/core/math.h"

namespace velmora::platform {
class Node;
}

namespace velmora {

// The optional motions that go with the fade-out of an object: growth to `scale`, a turn about
// the axis `rotateForward` to `rotateAngle` degrees, a move along the axis `moveForward` to the
// coordinate `moveDistance`. Every caller of the game leaves all three off.
struct FadeOutMotion {
  bool enlarge = false;
  float scale = 1.0f;
  bool rotate = false;
  std::string rotateForward = "z";
  float rotateAngle = 0.0f;
  bool move = false;
  std::string moveForward = "x";
  float moveDistance = 0.0f;
};

// How each fader times those motions.
struct FadeOutMotionTimes {
  float scaleDelay;  // the scale takes the tween service's default duration
  float rotateTime;
  float moveTime;
};

// Starts the motions asked for, at once, beside the fade itself.
void StartFadeOutMotion(platform::Node& node, const FadeOutMotion& motion, const FadeOutMotionTimes& times);

// Moves the object's parent (its event node) last among its siblings, so the object draws above
// its neighbours while it changes; gives the parent's former sibling index (-1 without a parent).
int RaiseParentToTop(platform::Node& object);
void PutParentBack(platform::Node& object, int siblingIndex);

// What a completed fade-out leaves: the object inactive, and its parent's "TouchPoint" child
// too when there is one, so the object can no longer be touched.
void HideWithTouchPoint(platform::Node& object);

// Colours the node's picture; a node without one (a group) colours the picture of the "Object"
// node under each of its direct children instead.
void SetGroupColor(const platform::Node& node, platform::Color color);

}  // namespace velmora
