/*
 * Fades an event object with value tweens that report back through named handlers. A start method
 * first claims the busy flag, then starts tweens whose "onupdate" names a handler registered in
 * the constructor, and that handler turns the number into a colour. Both fade-outs end in
 * Complete, which frees the flag and hides the object. The handler names in the constructor and in
 * the tween arguments must stay the same.
 */
#include "effects/event_fader.h"

#include "effects/picture.h"
#include "platform/scene/node.h"
#include "platform/tween/tween_service.h"

namespace velmora {

using platform::Tweens;
using platform::Value;

namespace {

constexpr FadeOutMotionTimes kMotionTimes{0.0f, 1.0f, 1.5f};
constexpr float kDarkGrey = 0.2f;
constexpr float kDarkenSeconds = 2.0f;
// Counted from the start of the darkening, which takes 2 s, so the two tweens overlap for half a
// second.
constexpr float kDarkFadeDelay = 1.5f;
constexpr float kDarkFadeSeconds = 2.0f;

}  // namespace

EventFader::EventFader() {
  RegisterHandler("SetEventFaderValue", [this](const Value& v) { SetGroupColor(node(), WhiteWithAlpha(v.AsFloat())); });
  RegisterHandler("SetEventColorValue", [this](const Value& v) {
    const float grey = v.AsFloat();
    SetPictureColor(node(), {grey, grey, grey, 1.0f});
  });
  // Uses the grey that the darkening ends on, so that only alpha changes here: halfway through,
  // the colour is 0.2 in each channel with alpha 0.5.
  RegisterHandler("SetEventFaderValue2",
                  [this](const Value& v) { SetGroupColor(node(), {kDarkGrey, kDarkGrey, kDarkGrey, v.AsFloat()}); });
  RegisterHandler("OnEventFaderCompleteHandler", [this](const Value&) { Complete(); });
}

// Tests and claims in one step; callers must return on false before they start a tween.
bool EventFader::TryBegin() {
  if (busy_) return false;
  busy_ = true;
  return true;
}

void EventFader::FadeIn() {
  if (!TryBegin()) return;
  // No "oncomplete" here, because Complete would hide the object that has just appeared.
  Tweens(node()).ValueTo(node(), {{"from", 0.0f}, {"to", 1.0f}, {"time", kFadeSeconds}, {"onupdate", "SetEventFaderValue"}});
}

void EventFader::FadeOut(const FadeOutMotion& motion) {
  if (!TryBegin()) return;
  Tweens(node()).ValueTo(node(), platform::TweenArgs{{"from", 1.0f},
                                                     {"to", 0.0f},
                                                     {"time", kFadeSeconds},
                                                     {"onupdate", "SetEventFaderValue"},
                                                     {"oncomplete", "OnEventFaderCompleteHandler"}}
                                     .SetCompleteTarget(node()));
  // Comes after the busy check, so an ignored call does not move the object either.
  StartFadeOutMotion(node(), motion, kMotionTimes);
}

void EventFader::FadeOutWithBlack() {
  if (!TryBegin()) return;
  Tweens(node()).ValueTo(node(), {{"from", 1.0f}, {"to", kDarkGrey}, {"time", kDarkenSeconds}, {"onupdate", "SetEventColorValue"}});
  Tweens(node()).ValueTo(node(), platform::TweenArgs{{"from", 1.0f},
                                                     {"to", 0.0f},
                                                     {"time", kDarkFadeSeconds},
                                                     {"delay", kDarkFadeDelay},
                                                     {"onupdate", "SetEventFaderValue2"},
                                                     {"oncomplete", "OnEventFaderCompleteHandler"}}
                                     .SetCompleteTarget(node()));
}

void EventFader::Complete() {
  busy_ = false;
  HideWithTouchPoint(node());
}

}  // namespace velmora
