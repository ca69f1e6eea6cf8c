/*
 * Simulates short-lived particles: Emit adds them at the node's position, Update ages and moves
 * them and drops the expired, and SizeAt and ColorAt derive their look from age over lifetime.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora::platform {

float ParticleEmitter::NextRandom() {
  // An xorshift step: a seed that is not zero never becomes zero, which would repeat forever.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The low 24 bits fit a float exactly, so both 0 and 1 can come out.
  return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleEmitter::Emit(int bursts) {
  const Vec2 origin = node().worldPosition().xy();
  for (int b = 0; b < bursts; ++b) {
    for (int i = 0; i < particlesPerEmit; ++i) {
      // A full emitter drops the rest of this burst and the bursts after it.
      if (static_cast<int>(particles_.size()) >= maxParticles) return;
      Particle p;
      p.position = origin;
      // The order of the random draws is part of the repeatable result: angle, speed, rotation,
      // spin.
      const float angle = NextRandom() * 2.0f * kPi;
      const float speed = Lerp(speedMin, speedMax, NextRandom());
      p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
      // Kept above zero because SizeAt and ColorAt divide by it.
      p.lifetime = std::max(0.01f, lifetime);
      p.rotation = NextRandom() * 360.0f;
      p.spin = Lerp(spinMin, spinMax, NextRandom());
      particles_.push_back(p);
    }
  }
}

void ParticleEmitter::Awake() {
  RegisterHandler("Emit", [this](const Value& bursts) { Emit(bursts.IsNone() ? 1 : bursts.AsInt(1)); });
}

void ParticleEmitter::Start() {
  if (emitOnStart > 0) Emit(emitOnStart);
}

void ParticleEmitter::Update() {
  const float dt = engine().clock().deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    // Gravity changes the velocity first, so the move below already uses the new speed.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleEmitter::SizeAt(const Particle& p) const {
  return Lerp(startSize, endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

Color ParticleEmitter::ColorAt(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return {Lerp(startColor.r, endColor.r, t) * color.r, Lerp(startColor.g, endColor.g, t) * color.g,
          Lerp(startColor.b, endColor.b, t) * color.b, Lerp(startColor.a, endColor.a, t) * color.a};
}

}  // namespace velmora::platform
