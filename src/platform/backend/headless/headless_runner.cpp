/*
 * Drives the engine by calling Tick with one constant step, so the game time that passes depends
 * on the frame count and not on the clock.
 */
#include "platform/backend/headless/headless_runner.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace velmora::platform {

// step_ gets the default first because SetStep leaves it untouched when it rejects a value.
HeadlessRunner::HeadlessRunner(Engine& engine, float step) : engine_(engine), step_(kDefaultStep) { SetStep(step); }

void HeadlessRunner::SetStep(float step) {
  if (std::isfinite(step) && step > 0.0f) step_ = step;
}

void HeadlessRunner::RunFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) engine_.Tick(step_);
}

std::int64_t HeadlessRunner::RunSeconds(double seconds) {
  // Written as a negation so that NaN also returns 0.
  if (!(seconds > 0.0)) return 0;
  // The small tolerance keeps 1.0 s at 1/60 from becoming 61 frames through rounding.
  const auto frames = static_cast<std::int64_t>(std::ceil(seconds / step_ - 1e-6));
  RunFrames(frames);
  return frames;
}

}  // namespace velmora::platform
