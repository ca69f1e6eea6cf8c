#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

class Collider2D;
class LayerNames;

// The live colliders of the engine and the point query over them. A service.
class PhysicsWorld2D {
 public:
  // `layers` gives the layer names of the by-name query; it must outlive the world.
  explicit PhysicsWorld2D(const LayerNames& layers) : layers_(layers) {}

  // The buffer size the game's touch handling uses.
  static constexpr int kHitBufferSize = 5;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

  // Writes the colliders of `layer` that contain the world point into `hits`, front to back
  // (the collider enabled last first, which for nodes made from one template is the one later
  // in tree order, drawn on top), and returns how many it wrote: at most hits.size(). Allocates
  // nothing.
  int OverlapPoint(Vec2 world, int layer, std::span<Collider2D*> hits) const;
  // By layer name ("GimmickPopup"); no hits for a name that is not a layer.
  int OverlapPoint(Vec2 world, std::string_view layerName, std::span<Collider2D*> hits) const;

  int colliderCount() const { return static_cast<int>(colliders_.size()); }

 private:
  const LayerNames& layers_;
  std::vector<Collider2D*> colliders_;
};

}  // namespace velmora::platform
