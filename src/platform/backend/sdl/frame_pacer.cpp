#include "platform/backend/sdl/frame_pacer.h"

#include <algorithm>

namespace velmora::platform {

FramePacer::FramePacer(double now, int refreshRate) : next_(now), last_(now) { SetRefreshRate(refreshRate); }

void FramePacer::SetRefreshRate(int refreshRate) {
  const int rate = refreshRate > 0 ? std::min(refreshRate, kHighestRate) : kHighestRate;
  period_ = 1.0 / rate;
}

void FramePacer::Restart(double now) {
  next_ = now;
  last_ = now;
}

double FramePacer::SecondsToWait(double now) const { return std::max(0.0, next_ - now); }

float FramePacer::BeginFrame(double now) {
  const double step = std::max(0.0, now - last_);
  last_ = now;
  next_ += period_;
  // Far behind (a stall): start a new grid from now rather than run the missed frames back to back.
  if (next_ <= now) next_ = now + period_;
  return static_cast<float>(std::min(step, static_cast<double>(kLongestStep)));
}

}  // namespace velmora::platform
