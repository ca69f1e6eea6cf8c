/*
 * Blinks pictures with sequences that flip the picture's enabled flag, wait one interval and
 * repeat. ArrowBlinker runs until it is stopped by the sequence's name, while Blinker runs on a
 * budget that Update drains and its sequence only reads.
 */
#include "effects/blinkers.h"

#include "effects/picture.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/time/sequence_runner.h"

namespace velmora {

using platform::Sequence;
using platform::WaitSeconds;

namespace {

constexpr const char* kBlinkSequence = "Blink";

}  // namespace

void ArrowBlinker::startBlick() {
  if (FindPicture(node()) == nullptr) {
    platform::LogWarning("ArrowBlinker on " + node().path() + ": the node has no UiImage or SpriteRenderer to blink");
    return;
  }
  stopBlick();
  platform::StartSequence(*this, Blink(), kBlinkSequence);
}

void ArrowBlinker::stopBlick() { platform::StopSequence(*this, kBlinkSequence); }

Sequence ArrowBlinker::Blink() {
  for (;;) {
    TogglePictureEnabled(node());
    co_await WaitSeconds(interval);
  }
}

void Blinker::Initialize(platform::SpriteGraphic* image) {
  // Refills the budget. Update drains it whether or not a flash is running, so StartFlash should
  // follow soon. With an interval of 0.1 it loses 0.1 per second, and 0.5 lasts about 5 seconds.
  elapsedTime = kFlashBudget;
  blinkImage = image;
}

void Blinker::Update() { elapsedTime -= interval * engine().clock().deltaTime(); }

void Blinker::StartFlash() {
  if (blinkImage) platform::StartSequence(*this, Blink(), kBlinkSequence);
}

Sequence Blinker::Blink() {
  while (elapsedTime > 0.0f) {
    // Fetched again after each wait, so a reference that has become null ends the flash instead of
    // being used.
    platform::SpriteGraphic* image = blinkImage.get();
    if (image == nullptr) co_return;
    image->SetEnabled(!image->enabled());
    co_await WaitSeconds(interval);
  }
}

}  // namespace velmora
