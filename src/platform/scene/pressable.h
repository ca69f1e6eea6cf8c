#pragma once

namespace velmora::platform {

// A component that can be pressed without a pointer (a UI button): the scripted driver's
// "press" command and keyboard shortcuts use it. Press returns false when the component would
// not react to a real click now (disabled, not interactable).
class Pressable {
 public:
  virtual ~Pressable() = default;
  virtual bool Press() = 0;
};

}  // namespace velmora::platform
