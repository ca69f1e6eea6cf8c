#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

// Gives its node's UiImage its picture only when the node's box first reaches the screen, for a
// big picture that waits off screen (the title's curtain, open until the player starts): until
// then it costs neither the start-up its decoding nor the memory of its texture. A picture that
// cannot be loaded is logged once.
class DeferredImage : public platform::Component {
 public:
  // The picture's resource name ("Sprite/parts/curtain_left").
  std::string sprite;

 protected:
  void Update() override;
};

}  // namespace velmora
