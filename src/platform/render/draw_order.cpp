/*
 * Works out a node's place in the drawing order and compares two such places. A node on a canvas
 * is placed by that canvas, a world node by the sorting order of its pictures, and tree order
 * settles what is left. Canvas places are list indices, so compare only positions taken from the
 * same canvas list.
 */
#include "platform/render/draw_order.h"

#include <algorithm>
#include <optional>

#include "platform/render/graphic.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/scene/tree_order.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_registry.h"

namespace velmora::platform {
namespace {

std::optional<int> WorldSortingOrder(const Component& component) {
  // One cast settles the components that draw nothing, most of them.
  if (dynamic_cast<const Graphic*>(&component) == nullptr) return std::nullopt;
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) return sprite->sortingOrder;
  if (const auto* label = dynamic_cast<const TextLabel*>(&component)) return label->sortingOrder;
  if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&component)) return emitter->sortingOrder;
  return std::nullopt;
}

}  // namespace

DrawPosition DrawPositionOf(const Node& node, const CanvasRegistry& canvases) {
  DrawPosition position;
  position.node = &node;
  const auto& list = canvases.canvases();
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Node& canvasNode = list[static_cast<std::size_t>(i)]->node();
    if (&node == &canvasNode || node.IsChildOf(canvasNode)) {
      position.canvas = i;
      // sortingOrder stays 0 here; DrawnOver reads it only for world nodes.
      return position;
    }
  }
  std::optional<int> highest;
  for (const auto& component : node.components()) {
    if (!component->isActiveAndEnabled()) continue;
    // The first picture sets the maximum even when negative: orders -5 and -3 give -3, where
    // starting from 0 would give 0.
    if (const std::optional<int> order = WorldSortingOrder(*component)) highest = std::max(highest.value_or(*order), *order);
  }
  position.sortingOrder = highest.value_or(0);
  return position;
}

bool DrawnOver(const DrawPosition& a, const DrawPosition& b) {
  if (a.canvas != b.canvas) return a.canvas > b.canvas;
  // The canvases are equal by now, so a negative one means both nodes are in the world.
  if (a.canvas < 0 && a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // The arguments are swapped because the later node in the tree is the one on top.
  return ComesBeforeInTree(*b.node, *a.node);
}

}  // namespace velmora::platform
