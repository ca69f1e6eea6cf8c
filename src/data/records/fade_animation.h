#pragma once

namespace velmora {

// Requests for the screen fade.
enum class FadeAnimation : int {
  FADE_IN = 0,
  FADE_OUT = 1,
  FADE_OUT_IN = 2,
  FADE_IN_IM = 3,
  FADE_OUT_IM = 4,
  FADE_IN_SL = 5,
  FADE_OUT_SL = 6,
};

}  // namespace velmora
