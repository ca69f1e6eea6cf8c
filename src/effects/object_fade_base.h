#pragma once

#include "platform/scene/component.h"

namespace velmora {

// What ObjectFader and ObjectSwitcher share: an alpha tween on the node's picture through the
// handlers "SetValue" and "OnCompleteHandler", during which the object's event node is drawn
// above its neighbours and the component is busy; a start while busy is ignored.
class ObjectFadeBase : public platform::Component {
 public:
  // The event node's sibling index before it was raised.
  int saveSiblingIndex = 0;

  bool busy() const { return busy_; }

 protected:
  ObjectFadeBase();

  // False (nothing started) while busy.
  bool StartFade(float from, float to, float time, float delay);
  // After the tween's last step: busy cleared, the event node back in its place.
  virtual void OnFadeComplete();

 private:
  bool busy_ = false;
};

}  // namespace velmora
