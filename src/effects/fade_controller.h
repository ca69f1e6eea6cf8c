#pragma once

#include "platform/render/graphic.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora {

// The screen curtain: a full-screen picture whose alpha moves one step per frame, so that its
// timing is counted in frames whatever the frame rate. A fade continues from the current alpha.
class FadeController : public platform::Component {
 public:
  static constexpr float kNormalSpeed = 0.05f;
  static constexpr float kSlowSpeed = 0.01f;

  float fadeSpeed = kNormalSpeed;
  // The curtain picture's colour and alpha when the component was created; the colour never
  // changes, `alfa` is the current alpha.
  float red = 1.0f;
  float green = 1.0f;
  float blue = 1.0f;
  float alfa = 1.0f;
  bool isFadeOut = false;
  bool isFadeIn = false;
  bool isFadeOutIn = false;
  platform::Ref<platform::SpriteGraphic> fadeImage;

  void StartFadeIn();
  void StartFadeOut();
  void StartFadeOutIn();
  void StartFadeInSlowly();
  void StartFadeOutSlowly();
  void StartFadeInImmediately();
  void StartFadeOutImmediately();

  // A request by its FadeAnimation number (FADE_IN 0 ... FADE_OUT_SL 6); any other number does
  // nothing.
  void Request(int fadeAnimation);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Starts the fade whose flag is given, unless that fade already runs.
  void Begin(bool FadeController::*fade, float speed);
  void Jump(float alpha, bool imageEnabled);
  void StepIn();
  // One step towards opaque; true once opaque.
  bool StepOut();
  void ApplyColor();
  void SetImageEnabled(bool enabled);
};

}  // namespace velmora
