/*
 * Holds the steps that the fading components share: optional motions beside a fade, the draw order
 * of the event node, hiding at the end, and colouring a picture or a group. Raising and putting
 * back form a pair, with the caller keeping the sibling index in between.
 */
#include "effects/fade_steps.h"

#include "effects/picture.h"
#include "platform/scene/node.h"
#include "platform/tween/tween_service.h"

namespace velmora {

using platform::Node;
using platform::Tweens;

void StartFadeOutMotion(Node& node, const FadeOutMotion& motion, const FadeOutMotionTimes& times) {
  if (motion.enlarge) {
    Tweens(node).ScaleTo(node, {{"x", motion.scale}, {"y", motion.scale}, {"delay", times.scaleDelay}});
  }
  if (motion.rotate) {
    Tweens(node).RotateTo(node, {{motion.rotateForward, motion.rotateAngle}, {"time", times.rotateTime}, {"islocal", true}});
  }
  if (motion.move) {
    Tweens(node).MoveTo(node, {{motion.moveForward, motion.moveDistance}, {"time", times.moveTime}});
  }
}

int RaiseParentToTop(Node& object) {
  Node* parent = object.parent();
  if (parent == nullptr) return -1;
  // Read before the move, since afterwards it would give the last place.
  const int index = parent->siblingIndex();
  parent->SetAsLastSibling();
  return index;
}

void PutParentBack(Node& object, int siblingIndex) {
  Node* parent = object.parent();
  // The -1 that RaiseParentToTop gives without a parent changes nothing here.
  if (parent != nullptr && siblingIndex >= 0) parent->SetSiblingIndex(siblingIndex);
}

void HideWithTouchPoint(Node& object) {
  object.SetActive(false);
  if (Node* parent = object.parent()) {
    // The touch point is a sibling of the object, so hiding the object alone would leave it
    // active.
    if (Node* touchPoint = parent->Find("TouchPoint")) touchPoint->SetActive(false);
  }
}

void SetGroupColor(const Node& node, platform::Color color) {
  if (SetPictureColor(node, color)) return;
  for (int i = 0; i < node.childCount(); ++i) {
    // Children without an "Object" node are skipped.
    if (const Node* object = node.child(i)->Find("Object")) SetPictureColor(*object, color);
  }
}

}  // namespace velmora
