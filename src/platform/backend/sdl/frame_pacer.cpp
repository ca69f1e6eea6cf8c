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
  const double period = still_ ? 2.0 * period_ : period_;
  next_ += period;
  // Far behind (a stall): start a new grid from now rather than run the missed frames back to back.
  if (next_ <= now) next_ = now + period;
  return static_cast<float>(std::min(step, static_cast<double>(kLongestStep)));
}

void FramePacer::SetStill(bool still) {
  if (still_ && !still) next_ = std::min(next_, last_ + period_);
  still_ = still;
}

}  // namespace velmora::platform
