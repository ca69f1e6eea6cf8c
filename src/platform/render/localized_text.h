#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora::platform {

// Puts the text of the player's language into the TextLabel of its node when it starts, for
// fixed captions written in a scene or template.
class LocalizedText : public Component {
 public:
  std::string japanese;
  std::string english;

 protected:
  void Start() override;
};

}  // namespace velmora::platform
