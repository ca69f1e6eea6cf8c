/*
 * Runs one alpha fade at a time on the node's picture. StartFade claims the busy flag, raises the
 * event node and starts a tween; "SetValue" applies each alpha and "OnCompleteHandler" leads to
 * OnFadeComplete, which undoes the raise.
 */
#include "effects/object_fade_base.h"

#include "effects/fade_steps.h"
#include "effects/picture.h"
#include "platform/scene/node.h"
#include "platform/tween/tween_service.h"

namespace velmora {

using platform::Value;

ObjectFadeBase::ObjectFadeBase() {
  RegisterHandler("SetValue", [this](const Value& v) { SetPictureColor(node(), WhiteWithAlpha(v.AsFloat())); });
  // Goes through the virtual method, so a derived class's override runs as well.
  RegisterHandler("OnCompleteHandler", [this](const Value&) { OnFadeComplete(); });
}

bool ObjectFadeBase::StartFade(float from, float to, float time, float delay) {
  if (busy_) return false;
  busy_ = true;
  // Must stay behind the busy check: a second raise would overwrite the saved index with the
  // raised position, and the node could not go back to its place.
  saveSiblingIndex = RaiseParentToTop(node());
  platform::Tweens(node()).ValueTo(node(), platform::TweenArgs{{"from", from},
                                                               {"to", to},
                                                               {"time", time},
                                                               {"delay", delay},
                                                               {"onupdate", "SetValue"},
                                                               {"oncomplete", "OnCompleteHandler"}}
                                               .SetCompleteTarget(node()));
  return true;
}

void ObjectFadeBase::OnFadeComplete() {
  busy_ = false;
  PutParentBack(node(), saveSiblingIndex);
}

}  // namespace velmora
