/*
 * Fades an object out through the shared base, adds any optional motions only if the fade was
 * accepted, and hides the object at the end.
 */
#include "effects/object_fader.h"

#include "platform/scene/node.h"

namespace velmora {

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kFadeDelay = 0.3f;
constexpr FadeOutMotionTimes kMotionTimes{0.1f, 1.0f, 1.0f};

}  // namespace

void ObjectFader::FadeOut(const FadeOutMotion& motion) {
  if (!StartFade(1.0f, 0.0f, kFadeSeconds, kFadeDelay)) return;
  StartFadeOutMotion(node(), motion, kMotionTimes);
}

void ObjectFader::OnFadeComplete() {
  // Frees the busy flag and restores the draw order before the object is hidden.
  ObjectFadeBase::OnFadeComplete();
  HideWithTouchPoint(node());
}

}  // namespace velmora
