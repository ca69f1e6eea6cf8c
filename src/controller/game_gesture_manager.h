#pragma once

#include "platform/input/gesture_service.h"
#include "platform/scene/single_instance.h"

namespace velmora {

// Takes every gesture of the game screen from the gesture service and hands touch-downs to the
// controller. It is kept across scenes, so it sits on a top-level node of its own.
class GameGestureManager : public platform::SingleInstance<GameGestureManager>, public platform::GestureHandler {
 public:
  void EnableGesture();
  void DisableGesture();

  void OnGestureDown(const platform::GestureInfo& info) override;
  void OnGestureUp(const platform::GestureInfo& info) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace velmora
