/*
 * Steps a countdown that rests above its limit and reports when it runs out.
 */
#include "gimmicks/armed_countdown.h"

namespace velmora {

bool AdvanceArmedCountdown(float& time, float limit, float seconds) {
  if (time > limit) return false;
  time -= limit * seconds;
  // The small margin, 0.00001 for a limit of 0.1, keeps rounding from costing an extra frame.
  return time <= limit * 1e-4f;
}

}  // namespace velmora
