/*
 * Orders two nodes by scene first, then by the point where their ancestor chains part, using
 * parent links and sibling indices.
 */
#include "platform/scene/tree_order.h"

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace velmora::platform {
namespace {

// Lower ranks come first: 0 for the active scene, 1 for another scene, 2 for none.
int SceneRank(const Node& node) {
  const Scene* scene = node.scene();
  if (scene == nullptr) return 2;
  return scene == &node.engine().scenes().activeScene() ? 0 : 1;
}

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* p = node.parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

bool ComesBeforeInTree(const Node& a, const Node& b) {
  if (&a == &b) return false;
  const int sceneA = SceneRank(a);
  const int sceneB = SceneRank(b);
  if (sceneA != sceneB) return sceneA < sceneB;
  const Node* x = &a;
  const Node* y = &b;
  int depthX = Depth(a);
  int depthY = Depth(b);
  for (; depthX > depthY; --depthX) x = x->parent();
  // b is an ancestor of a: a parent comes before its children.
  if (x == y) return false;
  for (; depthY > depthX; --depthY) y = y->parent();
  if (x == y) return true;
  // At equal depth both climb in step until they are siblings. Top-level nodes both have a null
  // parent, so the loop ends there at the latest.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->siblingIndex() < y->siblingIndex();
}

}  // namespace velmora::platform
