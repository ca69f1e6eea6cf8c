#pragma once

#include "effects/fade_steps.h"
#include "platform/scene/component.h"

namespace velmora {

// Fades of an object that a key event changes: a fade-in for good, or a fade-out after which
// the object and its touch point are gone. A node without a picture fades as a group: the
// "Object" node of each of its children. While busy every further start is ignored; after a
// fade-in it stays busy.
class EventFader : public platform::Component {
 public:
  static constexpr float kFadeSeconds = 2.5f;

  EventFader();

  void FadeIn();
  void FadeOut(const FadeOutMotion& motion = {});
  // Darkens to grey over 2 s, fades out from 1.5 s on and is gone at 3.5 s.
  void FadeOutWithBlack();

  bool busy() const { return busy_; }

 private:
  // Sets busy unless it already was; false when the start is to be ignored.
  bool TryBegin();
  void Complete();

  bool busy_ = false;
};

}  // namespace velmora
