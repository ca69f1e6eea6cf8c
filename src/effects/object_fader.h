#pragma once

#include "effects/fade_steps.h"
#include "effects/object_fade_base.h"

namespace velmora {

// The fade-out of an object that an object action removes: after 0.3 s it fades over 1 s, then
// the object and its touch point are inactive.
class ObjectFader : public ObjectFadeBase {
 public:
  void FadeOut(const FadeOutMotion& motion = {});

 protected:
  void OnFadeComplete() override;
};

}  // namespace velmora
