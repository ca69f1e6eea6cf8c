#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

// Turns its node to an angle and, with `recover`, back to 0 after `delay`. Busy until the
// swing back completes; without `recover` it stays busy and ignores every later call.
class EventRotater : public platform::Component {
 public:
  EventRotater();

  void Rotate(bool recover, float angle, float time, float delay);
  bool busy() const { return busy_; }

 private:
  bool busy_ = false;
};

// Slides its node along the axis `moveForward` ("x" or "y") to the coordinate `moveDistance`
// in 0.6 s at constant speed. Every call starts a new slide at once.
class EventSlider : public platform::Component {
 public:
  static constexpr float kSlideSeconds = 0.6f;

  void Slide(const std::string& moveForward, float moveDistance);
};

}  // namespace velmora
