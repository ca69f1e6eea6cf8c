#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

class LayoutGroup;
class Node;
class RectTransform;

// One canvas's layout pass: every box of the subtree placed for its parent's size, hidden boxes
// included (a box shown later keeps its anchor offset), each node's layout groups arranged before
// its children. The boxes and groups are looked up once and kept, in tree order, until the tree
// changes shape (Engine::treeVersion); each pass then computes every box's size once, from its
// parent's, instead of walking the parent chain and the components again for every box.
class LayoutPass {
 public:
  void Run(Node& root);

 private:
  struct Box {
    RectTransform* rect = nullptr;  // null for a node that only carries layout groups
    int parent = -1;                // the entry of the parent's box; -1 when the parent has none
    int firstGroup = 0;
    int groupCount = 0;
    bool root = false;  // the canvas's own box, whose parent (if any) lies outside the pass
  };

  void Collect(Node& node, int parentBox, bool root);

  std::vector<Box> boxes_;
  std::vector<LayoutGroup*> groups_;
  std::vector<Vec2> sizes_;  // of each entry's box in this pass
  uint64_t treeVersion_ = ~uint64_t{0};
  Node* root_ = nullptr;
};

}  // namespace velmora::platform
