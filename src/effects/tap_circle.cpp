/*
 * Times one tap effect: Awake finds the renderer and the collider, then Start stamps the material
 * with the start time and schedules two calls, one that switches the collider off and one that
 * destroys the node.
 */
#include "effects/tap_circle.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/time/sequence_runner.h"

namespace velmora {

void TapCircle::Awake() {
  mSpriteRenderer = node().GetComponent<platform::SpriteRenderer>();
  mCircleCollider = node().GetComponent<platform::Collider2D>();
  if (!mSpriteRenderer) {
    platform::LogWarning("TapCircle on " + node().path() + ": the node has no SpriteRenderer; it shows nothing");
  }
}

void TapCircle::Start() {
  platform::InvokeAfter(*this, kTriggerSeconds, [this] { unenabledTrigger(); });
  if (mSpriteRenderer) {
    mSpriteRenderer->material.SetFloat("_StartTime", static_cast<float>(engine().clock().time()));
  }
  platform::InvokeAfter(*this, Lifetime(), [this] { platform::Destroy(node()); });
}

float TapCircle::Lifetime() const {
  // Without a renderer there is no material to read, so Start schedules the removal with no delay.
  if (!mSpriteRenderer) return 0.0f;
  const platform::Material& material = mSpriteRenderer->material;
  const float animationTime = material.GetFloat("_AnimationTime");
  // With _AnimationTime 0.5, _StartWidth 0.2 and _Width 0.4 this is 0.5 - 0.1 + 0.2 = 0.6 seconds.
  return animationTime - animationTime * material.GetFloat("_StartWidth") + animationTime * material.GetFloat("_Width");
}

void TapCircle::unenabledTrigger() {
  if (mCircleCollider) mCircleCollider->SetEnabled(false);
}

}  // namespace velmora
