#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_plan.h"

namespace velmora::platform {

class Camera;
class Component;
class Engine;
class Node;
struct UiQuad;

// Turns the scene tree into a draw list, once per frame after Tick. Order: every camera in
// ascending depth draws the world (sprites, world labels, particles; by sortingOrder, then tree
// order), then every canvas in ascending sorting order (equal orders in tree order) draws its
// UI in tree order (parents under their children, siblings in sibling order; sprites and
// particles under a canvas draw in that order too, placed by the main camera), then the
// cameras marked drawOverUi. DrawnOver (draw_order.h) answers the same order for two nodes.
// Inactive nodes, disabled components and fully transparent pictures are left out, and so are
// pictures asked ahead whose pixels are not there yet; a picture shown that nobody asked for is
// decoded as the list is built (picture.h).
class Renderer {
 public:
  // Fills `out` (cleared first); the list points into the scene, so draw it before the next Tick.
  void Build(Engine& engine, DrawList& out);
  // Asks ahead (Picture::Prefetch) for the pictures of the pictures, sprites and particles on
  // active nodes, which a Build would otherwise decode one after another as it meets them: a
  // backend that then finishes them all (PictureStore::FinishAll) decodes them side by side.
  void AskForShownPictures(Engine& engine);

 private:
  // Sorted by order, then by tree order (sequence), without the buffer a stable sort takes.
  struct Sorted {
    int order;
    int sequence;
    DrawItem item;
  };

  void DrawWorld(Engine& engine, const Camera& camera, DrawList& out);
  void CollectWorld(const Camera& camera, float now);
  // The draw items of one world component (sprite, particles, world label), given to
  // push(sortingOrder, item).
  template <class Push>
  void WorldItems(const DrawPlan::Part& part, const Camera& camera, float now, Push push);
  void DrawCanvases(Engine& engine, DrawList& out);
  void CollectUi(DrawPlan::Range range, float now, DrawList& out);
  // The items of one UI part (picture or label) placed in the node's box.
  bool UiItem(const DrawPlan::Part& part, const DrawPlan::Entry& entry, const UiQuad& quad, float now,
              DrawItem& item);

  DrawPlan plan_;
  std::vector<Camera*> cameras_;
  const Camera* uiCamera_ = nullptr;  // places sprites and particles that sit under a canvas
  std::vector<Sorted> sorted_;
  // A clipping node's cut, in force up to the entry after its subtree.
  struct Clip {
    int end;
    Rect rect;
  };
  std::vector<Clip> clips_;
};

}  // namespace velmora::platform
