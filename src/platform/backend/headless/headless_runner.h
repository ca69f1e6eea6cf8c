#pragma once

#include <cstdint>

namespace velmora::platform {

class Engine;

// Runs the engine with a fixed frame time, as fast as the machine allows: for tests, tools and
// the scripted driver.
class HeadlessRunner {
 public:
  static constexpr float kDefaultStep = 1.0f / 60.0f;

  explicit HeadlessRunner(Engine& engine, float step = kDefaultStep);

  float step() const { return step_; }
  // Steps of 0 or less, or not finite, are ignored.
  void SetStep(float step);

  void RunFrames(std::int64_t frames);
  // As many whole frames as it takes for `seconds` of unscaled time to pass (at least one for
  // any positive duration); returns the number of frames run.
  std::int64_t RunSeconds(double seconds);

 private:
  Engine& engine_;
  float step_;
};

}  // namespace velmora::platform
