#pragma once

#include <cstdint>

namespace velmora::platform {

// Time as the game sees it. deltaTime and time are scaled by timeScale; the unscaled pair is
// not. Advanced once at the start of every frame.
class FrameClock {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  // Negative scales are taken as 0 (time stands still).
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  // Frames begun so far; the first frame has frameCount 1.
  std::int64_t frameCount() const { return frameCount_; }

  // Starts a frame that lasted `unscaledSeconds` (negative values count as 0).
  void Advance(float unscaledSeconds) {
    if (unscaledSeconds < 0.0f) unscaledSeconds = 0.0f;
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += deltaTime_;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  std::int64_t frameCount_ = 0;
};

}  // namespace velmora::platform
