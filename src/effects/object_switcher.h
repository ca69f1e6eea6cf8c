#pragma once

#include "effects/object_fade_base.h"

namespace velmora {

// A picture that switches on and off by fading (the running water of a tap). The node stays
// active either way: off is a transparent picture.
class ObjectSwitcher : public ObjectFadeBase {
 public:
  void FadeIn(float actionTime);
  void FadeOut(float actionTime);
  // On when the picture is opaque white; off otherwise and when the node has no picture.
  bool GetSwitchStatus() const;
};

}  // namespace velmora
