#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/collider2d.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

// Position of a component on its node.
std::size_t ComponentIndex(const Component& component) {
  const auto& list = component.node().components();
  const auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  return static_cast<std::size_t>(at - list.begin());
}

}  // namespace

bool PhysicsWorld2D::InFrontOf(const Collider2D& a, const Collider2D& b) {
  if (&a.node() == &b.node()) return ComponentIndex(a) < ComponentIndex(b);
  return DrawnOver(a.drawPosition_, b.drawPosition_);
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
    colliders_.push_back(&collider);
  }
}

void PhysicsWorld2D::Remove(Collider2D& collider) { std::erase(colliders_, &collider); }

int PhysicsWorld2D::OverlapPoint(Vec2 world, int layer, std::span<Collider2D*> hits) const {
  const int capacity = static_cast<int>(hits.size());
  int found = 0;
  // Newer colliders are mostly on top (a popup opened after the room), so walking from the
  // newest one places most hits at the back of the buffer, or past it, at the first comparison.
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    Collider2D* collider = *it;
    if (!collider->isActiveAndEnabled() || collider->node().layer() != layer || !collider->OverlapsPoint(world)) continue;
    collider->drawPosition_ = DrawPositionOf(collider->node(), canvases_);
    // Keep `hits` sorted front first: find the new one's place, drop whatever falls off the end.
    int at = found;
    while (at > 0 && InFrontOf(*collider, *hits[static_cast<std::size_t>(at - 1)])) --at;
    if (at >= capacity) continue;
    if (found < capacity) ++found;
    for (int i = found - 1; i > at; --i) hits[static_cast<std::size_t>(i)] = hits[static_cast<std::size_t>(i - 1)];
    hits[static_cast<std::size_t>(at)] = collider;
  }
  return found;
}

int PhysicsWorld2D::OverlapPoint(Vec2 world, std::string_view layerName, std::span<Collider2D*> hits) const {
  const int layer = layers_.FromName(layerName);
  if (layer < 0) return 0;
  return OverlapPoint(world, layer, hits);
}

}  // namespace velmora::platform
