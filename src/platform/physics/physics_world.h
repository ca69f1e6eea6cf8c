#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

class CanvasRegistry;
class Collider2D;
class LayerNames;

// The live colliders of the engine and the point query over them. A service.
class PhysicsWorld2D {
 public:
  // The buffer size the game's touch handling uses.
  static constexpr int kHitBufferSize = 5;

  // `layers` names the layers of the by-name query, `canvases` tells which colliders lie on the
  // interface; both must outlive the world.
  PhysicsWorld2D(const LayerNames& layers, const CanvasRegistry& canvases) : layers_(layers), canvases_(canvases) {}

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

  // Writes the colliders of `layer` that contain the world point into `hits` and returns how
  // many it wrote: at most hits.size(), the topmost ones. They come front to back in the order a
  // player sees them, the renderer's drawing order reversed (DrawnOver, render/draw_order.h): a
  // collider stands where its node's pictures are drawn, and one on a node without a picture
  // takes its node's place in tree order. Colliders of one node keep their component order.
  // Allocates nothing.
  int OverlapPoint(Vec2 world, int layer, std::span<Collider2D*> hits) const;
  // By layer name ("GimmickPopup"); no hits for a name that is not a layer.
  int OverlapPoint(Vec2 world, std::string_view layerName, std::span<Collider2D*> hits) const;

  int colliderCount() const { return static_cast<int>(colliders_.size()); }

 private:
  // Whether `a` is tried before `b`; both were found by the running query.
  static bool InFrontOf(const Collider2D& a, const Collider2D& b);

  const LayerNames& layers_;
  const CanvasRegistry& canvases_;
  std::vector<Collider2D*> colliders_;
};

}  // namespace velmora::platform
