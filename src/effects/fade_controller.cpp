/*
 * Moves the alpha of a curtain picture between 0 (clear) and 1 (opaque). The start methods only
 * set one flag and a speed through Begin, or land on an end value at once through Jump; Update
 * then reads the flags and makes one step per frame. Steps change `alfa` first and ApplyColor
 * copies it to the picture, so the field and not the picture is the state that fades continue
 * from.
 */
#include "effects/fade_controller.h"

#include <algorithm>
#include <array>

#include "data/records/fade_animation.h"
#include "effects/picture.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace velmora {

namespace {

using Operation = void (FadeController::*)();

// The operation of each FadeAnimation request, by its number.
constexpr std::array<std::pair<FadeAnimation, Operation>, 7> kRequests{{
    {FadeAnimation::FADE_IN, &FadeController::StartFadeIn},
    {FadeAnimation::FADE_OUT, &FadeController::StartFadeOut},
    {FadeAnimation::FADE_OUT_IN, &FadeController::StartFadeOutIn},
    {FadeAnimation::FADE_IN_IM, &FadeController::StartFadeInImmediately},
    {FadeAnimation::FADE_OUT_IM, &FadeController::StartFadeOutImmediately},
    {FadeAnimation::FADE_IN_SL, &FadeController::StartFadeInSlowly},
    {FadeAnimation::FADE_OUT_SL, &FadeController::StartFadeOutSlowly},
}};

}  // namespace

void FadeController::Awake() {
  // The picture's own colour becomes the curtain colour and its alpha the starting point of the
  // first fade. Without a picture the flags and `alfa` still run, on their defaults.
  fadeImage = FindPicture(node());
  if (!fadeImage) {
    platform::LogWarning("FadeController on " + node().path() +
                         ": the node has no UiImage or SpriteRenderer; the curtain shows nothing");
    return;
  }
  const platform::Color color = fadeImage->color;
  red = color.r;
  green = color.g;
  blue = color.b;
  alfa = color.a;
}

void FadeController::StartFadeIn() { Begin(&FadeController::isFadeIn, kNormalSpeed); }
void FadeController::StartFadeOut() { Begin(&FadeController::isFadeOut, kNormalSpeed); }
void FadeController::StartFadeOutIn() { Begin(&FadeController::isFadeOutIn, kNormalSpeed); }
void FadeController::StartFadeInSlowly() { Begin(&FadeController::isFadeIn, kSlowSpeed); }
void FadeController::StartFadeOutSlowly() { Begin(&FadeController::isFadeOut, kSlowSpeed); }
void FadeController::StartFadeInImmediately() { Jump(0.0f, false); }
void FadeController::StartFadeOutImmediately() { Jump(1.0f, true); }

void FadeController::Request(int fadeAnimation) {
  // The loop does not stop at a match, so each number must appear in the table once or two
  // operations would run.
  for (const auto& [request, operation] : kRequests) {
    if (static_cast<int>(request) == fadeAnimation) (this->*operation)();
  }
}

void FadeController::Begin(bool FadeController::*fade, float speed) {
  // Returns before the speed is set: a slow fade-in requested during a normal one leaves it at
  // 0.05 per frame.
  if (this->*fade) return;
  // Clearing the other flags lets a new fade take over in mid-course. A fade-in requested while
  // alpha is 0.6 goes down from 0.6.
  isFadeOut = false;
  isFadeIn = false;
  isFadeOutIn = false;
  fadeSpeed = speed;
  this->*fade = true;
}

void FadeController::Jump(float alpha, bool imageEnabled) {
  isFadeOut = false;
  isFadeIn = false;
  isFadeOutIn = false;
  alfa = alpha;
  ApplyColor();
  SetImageEnabled(imageEnabled);
}

void FadeController::Update() {
  if (isFadeOutIn) {
    // The way out runs under isFadeOutIn, then isFadeIn takes over for the way back. From clear at
    // 0.05 per frame that is about 20 frames each way.
    if (StepOut()) {
      isFadeOutIn = false;
      isFadeOut = false;
      isFadeIn = true;
    }
  } else if (isFadeIn && isFadeOut) {
    // Begin leaves a single flag set, so both are set only when the public fields are written
    // directly. Fade-in wins, and this frame makes no step.
    isFadeOut = false;
  } else if (isFadeIn) {
    StepIn();
  } else if (isFadeOut && StepOut()) {
    isFadeOut = false;
  }
}

void FadeController::StepIn() {
  alfa -= fadeSpeed;
  ApplyColor();
  if (alfa <= 0.0f) {
    isFadeIn = false;
    // A clear curtain is switched off, not just transparent.
    SetImageEnabled(false);
  }
}

bool FadeController::StepOut() {
  // A finished fade-in left the picture switched off, so it has to be switched on before the new
  // alpha can show.
  SetImageEnabled(true);
  alfa += fadeSpeed;
  ApplyColor();
  return alfa >= 1.0f;
}

void FadeController::ApplyColor() {
  // The steps overshoot by a fraction of a step; the picture gets the alpha within 0..1.
  if (fadeImage) fadeImage->color = {red, green, blue, std::clamp(alfa, 0.0f, 1.0f)};
}

void FadeController::SetImageEnabled(bool enabled) {
  if (fadeImage) fadeImage->SetEnabled(enabled);
}

}  // namespace velmora
