#pragma once

namespace velmora {

// The countdown the puzzle screens' unlock delay and the lamps of close-up 062 run on. It is
// armed by setting `time` to `limit`; while it is not above `limit` it falls by limit x the
// frame's seconds each frame, so it runs out one second after it was armed, whatever the limit.
// Returns true on the frame it runs out; the caller then re-arms it or rests it above the
// limit. A residue of float rounding (a ten-thousandth of the limit) counts as run out, so the
// second ends on the frame by which it has passed, at any frame rate.
bool AdvanceArmedCountdown(float& time, float limit, float seconds);

}  // namespace velmora
