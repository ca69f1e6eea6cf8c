#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/graphic.h"

namespace velmora::platform {

// Short bursts of sprites that fly out from the node, grow or shrink, turn and fade: the tap
// effect and the new-item sparkle. Particles live in world space: moving the emitter after a
// burst leaves the burst where it was. The graphic's colour tints every particle.
class ParticleEmitter : public SpriteGraphic {
 public:
  struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // world units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;  // degrees per second
  };

  int particlesPerEmit = 1;
  float lifetime = 0.5f;
  float speedMin = 0.0f;  // world units per second, in a random direction
  float speedMax = 0.0f;
  float startSize = 1.0f;  // multiples of the sprite's size
  float endSize = 1.0f;
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float spinMin = 0.0f;
  float spinMax = 0.0f;
  float gravity = 0.0f;  // world units per second squared, downwards
  int sortingOrder = 100;
  int maxParticles = 256;
  int emitOnStart = 0;  // bursts started when the component starts

  // Starts `bursts` bursts of `particlesPerEmit` particles at the node's world position. Also the
  // node's handler "Emit" (one burst, or as many as an int argument says), for buttons.
  void Emit(int bursts = 1);
  const std::vector<Particle>& particles() const { return particles_; }

  // A particle's look at its age: size factor and colour.
  float SizeAt(const Particle& p) const;
  Color ColorAt(const Particle& p) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float NextRandom();  // 0..1, deterministic per emitter so headless frames repeat

  std::vector<Particle> particles_;
  uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace velmora::platform
