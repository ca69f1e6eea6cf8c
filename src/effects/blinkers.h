#pragma once

#include "platform/render/graphic.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/sequence.h"

namespace velmora {

// Blinks the picture of its node (the inventory bar's scroll arrows) until stopped: every
// `interval` seconds the picture is switched on or off.
class ArrowBlinker : public platform::Component {
 public:
  float interval = 0.6f;

  // Toggles the picture at once, then every interval. Starting again restarts the blink, so
  // two never run together.
  void startBlick();
  // Leaves the picture as the last toggle left it.
  void stopBlick();

 private:
  platform::Sequence Blink();
};

// A short flash of a picture: once initialised, StartFlash toggles the picture every `interval`
// seconds for as long as `elapsedTime` stays above 0; it drains by `interval` per second.
class Blinker : public platform::Component {
 public:
  static constexpr float kFlashBudget = 0.5f;

  float interval = 0.1f;
  float elapsedTime = kFlashBudget;
  platform::Ref<platform::SpriteGraphic> blinkImage;

  void Initialize(platform::SpriteGraphic* image);
  // Nothing without an image.
  void StartFlash();

 protected:
  void Update() override;

 private:
  platform::Sequence Blink();
};

}  // namespace velmora
