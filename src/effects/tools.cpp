/*
 * Changes scale and colour frame by frame in coroutines, and measures a sprite's size. ChangeScale
 * and SmoothColor count a fraction up to 1 with StepOf, while ChangeSpriteColor counts seconds.
 * ColorSmoothBlink awaits one SmoothColor per pass.
 */
#include "effects/tools.h"

#include "effects/picture.h"
#include "platform/engine/engine.h"

namespace velmora {

using platform::Color;
using platform::Ref;
using platform::Sequence;
using platform::SpriteGraphic;
using platform::WaitFrames;

namespace {

// How far one frame moves an interpolation that lasts `duration` seconds; a duration of 0 or
// less lands at once.
float StepOf(const platform::Engine& engine, float duration) {
  // A change of 0.5 s at 0.1 s per frame advances by 0.2 each frame.
  return duration > 0.0f ? engine.clock().deltaTime() / duration : 1.0f;
}

Sequence SmoothColor(Ref<SpriteGraphic> target, float duration, Color from, Color to) {
  float i = 0.0f;
  // The body runs at least once, so a duration of 0 still writes the end colour.
  do {
    if (!target) co_return;
    i += StepOf(target->engine(), duration);
    target->color = LerpColor(from, to, i);
    co_await WaitFrames(1);
  } while (i < 1.0f);
}

}  // namespace

Sequence Tools::ChangeScale(Ref<platform::Node> obj, platform::Vec3 desireScale, float duration) {
  if (!obj) co_return;
  const platform::Vec3 start = obj->localScale;
  float i = 0.0f;
  do {
    // Checked again after each wait, since the node can be destroyed between two frames.
    if (!obj) co_return;
    i += StepOf(obj->engine(), duration);
    obj->localScale = LerpVec3(start, desireScale, i);
    co_await WaitFrames(1);
  } while (i < 1.0f);
}

Sequence Tools::ChangeSpriteColor(Ref<SpriteGraphic> target, float duration, Color color) {
  if (!target) co_return;
  const Color start = target->color;
  float elapsed = 0.0f;
  // A duration of 0 or less skips the loop and leaves the colour as it was, which also keeps the
  // division below from a zero divisor.
  while (elapsed < duration) {
    if (!target) co_return;
    elapsed += target->engine().clock().deltaTime();
    target->color = LerpColor(start, color, elapsed / duration);
    co_await WaitFrames(1);
  }
}

Sequence Tools::ColorSmoothBlink(Ref<SpriteGraphic> target, int blinkQTY, float duration, Color colorStart,
                                 Color colorEnd) {
  for (int j = 0; j < blinkQTY && target && target->node().activeInHierarchy(); ++j) {
    const Color current = target->color;
    // The direction comes from the colour the target has now, not from j: three passes that begin
    // at colorStart end at colorEnd.
    if (SameColor(current, colorStart)) {
      co_await SmoothColor(target, duration, colorStart, colorEnd);
    } else if (SameColor(current, colorEnd)) {
      co_await SmoothColor(target, duration, colorEnd, colorStart);
    }
    co_await WaitFrames(1);
  }
}

platform::Vec2 Tools::TrueSize(const platform::Node& obj) {
  const SpriteGraphic* picture = FindPicture(obj);
  if (picture == nullptr || !picture->sprite()) return {};
  const platform::Vec2 size = picture->sprite()->sizeInUnits();
  // Only the node's own scale counts, not its parents': a 2 x 1 sprite at scale 0.5 gives 1 x 0.5.
  return {size.x * obj.localScale.x, size.y * obj.localScale.y};
}

}  // namespace velmora
