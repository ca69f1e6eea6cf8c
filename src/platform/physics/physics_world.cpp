#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/collider2d.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace velmora::platform {

void PhysicsWorld2D::Add(Collider2D& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
    colliders_.push_back(&collider);
  }
}

void PhysicsWorld2D::Remove(Collider2D& collider) { std::erase(colliders_, &collider); }

int PhysicsWorld2D::OverlapPoint(Vec2 world, int layer, std::span<Collider2D*> hits) const {
  int found = 0;
  for (auto it = colliders_.rbegin(); it != colliders_.rend() && found < static_cast<int>(hits.size()); ++it) {
    Collider2D* collider = *it;
    if (!collider->isActiveAndEnabled() || collider->node().layer() != layer) continue;
    if (collider->OverlapsPoint(world)) hits[static_cast<std::size_t>(found++)] = collider;
  }
  return found;
}

int PhysicsWorld2D::OverlapPoint(Vec2 world, std::string_view layerName, std::span<Collider2D*> hits) const {
  const int layer = layers_.FromName(layerName);
  if (layer < 0) return 0;
  return OverlapPoint(world, layer, hits);
}

}  // namespace velmora::platform
