/*
 * Tests a world point against a box or circle in the node's own space, and keeps the collider
 * listed in the physics world from OnEnable to OnDisable.
 */
#include "platform/physics/collider2d.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/node.h"

namespace velmora::platform {

bool Collider2D::OverlapsPoint(Vec2 world) const {
  // Undoing the node's matrix spares the shapes rotation and scale: with no offset and a node
  // scale of 2, a box 1 wide is hit up to 1 world unit from its centre.
  const Vec2 local = node().worldMatrix().Inverse().Apply(world);
  return ContainsLocal(local - offset);
}

void Collider2D::OnEnable() {
  if (auto* physics = engine().FindService<PhysicsWorld2D>()) physics->Add(*this);
}

void Collider2D::OnDisable() {
  if (auto* physics = engine().FindService<PhysicsWorld2D>()) physics->Remove(*this);
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
  const float halfW = size.x * 0.5f;
  const float halfH = size.y * 0.5f;
  return local.x >= -halfW && local.x <= halfW && local.y >= -halfH && local.y <= halfH;
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
  return local.x * local.x + local.y * local.y <= radius * radius;
}

}  // namespace velmora::platform
