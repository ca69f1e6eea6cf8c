#pragma once

namespace velmora::platform {

// When the window's frames are due: at the display's rate, never more than 60 a second, timed by
// the program's own clock, because a renderer may claim vertical sync and not wait for it. The
// frames keep to a fixed grid, so the game's time runs at the speed of the wall clock.
class FramePacer {
 public:
  static constexpr int kHighestRate = 60;
  // The longest step of game time one frame makes: a stall (a dragged window, a debugger) must
  // not throw timers far ahead.
  static constexpr float kLongestStep = 0.1f;

  // `refreshRate` is the display's frames a second; 0 or less when unknown.
  explicit FramePacer(double now, int refreshRate = 0);

  void SetRefreshRate(int refreshRate);
  // Starts the grid again at `now`, as after a pause: the next frame is due at once and
  // advances no game time for the time away.
  void Restart(double now);
  double period() const { return period_; }

  // Seconds until the next frame is due; 0 when it is.
  double SecondsToWait(double now) const;
  // Starts the frame due at `now`: returns the game time it advances.
  float BeginFrame(double now);

  // A still screen (nothing drawn for a while, no input) takes every other frame of the grid:
  // half the wake-ups, and the game's time still follows the wall clock. Leaving it makes the
  // next frame due one period after the last, as at the full rate.
  void SetStill(bool still);
  bool still() const { return still_; }

 private:
  double period_ = 0.0;
  bool still_ = false;
  double next_;
  double last_;
};

}  // namespace velmora::platform
