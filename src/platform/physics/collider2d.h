#pragma once

#include "platform/core/math.h"
#include "platform/render/draw_order.h"
#include "platform/scene/component.h"

namespace velmora::platform {

// A 2D touch area on a node, in the node's local space (so it follows the node's position,
// rotation and scale). The node's layer decides which hit tests see it. A collider takes part
// only while it is enabled on a node active in the hierarchy.
class Collider2D : public Component {
 public:
  Vec2 offset;

  // Whether the world point lies inside the area.
  bool OverlapsPoint(Vec2 world) const;

 protected:
  virtual bool ContainsLocal(Vec2 local) const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;

  // Where the running query found this collider's node in the drawing order; kept here so that
  // the query needs no buffer of its own.
  DrawPosition drawPosition_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1.0f, 1.0f};

 protected:
  bool ContainsLocal(Vec2 local) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  bool ContainsLocal(Vec2 local) const override;
};

}  // namespace velmora::platform
