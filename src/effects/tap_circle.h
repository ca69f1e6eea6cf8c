#pragma once

#include "platform/physics/collider2d.h"
#include "platform/render/graphic.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora {

// The circle shown where the player taps: its material (shader "Pulse") draws the growing,
// fading ring from the time it starts; the collider is a trigger for 0.05 s only, and the node
// removes itself once the ring is over.
class TapCircle : public platform::Component {
 public:
  static constexpr float kTriggerSeconds = 0.05f;

  platform::Ref<platform::SpriteRenderer> mSpriteRenderer;
  platform::Ref<platform::Collider2D> mCircleCollider;

  void unenabledTrigger();
  // The ring's lifetime from its material: _AnimationTime x (1 - _StartWidth + _Width) seconds.
  float Lifetime() const;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace velmora
