#pragma once

#include <utility>

namespace velmora {

// The title screen's Start and Continue lead straight into the game view: the game screen that
// the title opens skips its own start menu, whose choices the player has just made. The title
// asks; the game screen takes the request once when it starts.
class TitleHandoff {
 public:
  static void RequestGameView() { gameViewRequested_ = true; }
  static bool TakeGameViewRequest() { return std::exchange(gameViewRequested_, false); }

 private:
  static inline bool gameViewRequested_ = false;
};

}  // namespace velmora
