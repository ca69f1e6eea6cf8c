/*
 * Turns and slides nodes through the tween service. EventRotater lets one swing run at a time,
 * guarded by a flag that the end of the return turn clears through a named handler; EventSlider
 * keeps no state.
 */
#include "effects/event_motion.h"

#include "platform/scene/node.h"
#include "platform/tween/tween_service.h"

namespace velmora {

using platform::TweenArgs;
using platform::Tweens;

EventRotater::EventRotater() {
  RegisterHandler("OnEventRotaterCompleteHandler", [this](const platform::Value&) { busy_ = false; });
}

void EventRotater::Rotate(bool recover, float angle, float time, float delay) {
  if (busy_) return;
  busy_ = true;
  Tweens(node()).RotateTo(node(), {{"z", angle}, {"time", time}, {"islocal", true}});
  if (!recover) return;
  // Both turns are handed over at once, so `delay` counts from the call and not from the end of
  // the first turn: with time 1 and delay 1.5 the node rests at the angle for half a second.
  Tweens(node()).RotateTo(node(), TweenArgs{{"z", 0.0f},
                                            {"time", time},
                                            {"islocal", true},
                                            {"delay", delay},
                                            {"oncomplete", "OnEventRotaterCompleteHandler"}}
                                      .SetCompleteTarget(node()));
}

void EventSlider::Slide(const std::string& moveForward, float moveDistance) {
  // The axis name is itself the argument key: "x" and 120 become {"x", 120}.
  Tweens(node()).MoveTo(node(), {{moveForward, moveDistance}, {"time", kSlideSeconds}, {"easetype", "linear"}});
}

}  // namespace velmora
