/*
 * Flattens a canvas's subtree into a list of boxes and lays them out in one forward walk. Collect
 * rebuilds the list when the tree version or the root differs; otherwise Run reuses it. Since
 * parents are listed before their descendants, a box finds its parent's size already worked out in
 * the shared size array.
 */
#include "platform/ui/layout_pass.h"

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {

void LayoutPass::Collect(Node& node, int parentBox, bool root) {
  Box box;
  box.rect = node.GetComponent<RectTransform>();
  box.parent = parentBox;
  box.root = root;
  box.firstGroup = static_cast<int>(groups_.size());
  for (const auto& component : node.components()) {
    if (auto* group = dynamic_cast<LayoutGroup*>(component.get())) groups_.push_back(group);
  }
  box.groupCount = static_cast<int>(groups_.size()) - box.firstGroup;
  // Children of a node without a box get -1 even if a box sits higher up, matching RectTransform,
  // which looks only at the direct parent.
  int childParent = -1;
  if (box.rect != nullptr || box.groupCount > 0) {
    if (box.rect != nullptr) childParent = static_cast<int>(boxes_.size());
    boxes_.push_back(box);
  }
  for (int i = 0; i < node.childCount(); ++i) Collect(*node.child(i), childParent, false);
}

void LayoutPass::Run(Node& root) {
  const uint64_t version = root.engine().treeVersion();
  if (version != treeVersion_ || &root != root_) {
    boxes_.clear();
    groups_.clear();
    Collect(root, -1, true);
    sizes_.resize(boxes_.size());
    treeVersion_ = version;
    root_ = &root;
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const Box& box = boxes_[i];
    RectTransform* rect = box.rect;
    if (rect != nullptr) {
      if (box.root) {
        rect->ApplyLayout();
      } else if (box.parent >= 0) {
        const auto parent = static_cast<std::size_t>(box.parent);
        rect->PlaceAt(rect->AnchorPointIn(sizes_[parent], boxes_[parent].rect->pivot));
      } else {
        rect->PlaceAt({});
      }
    }
    // A group arranges before the children it places; it may resize its own box.
    for (int g = box.firstGroup; g < box.firstGroup + box.groupCount; ++g) {
      LayoutGroup* group = groups_[static_cast<std::size_t>(g)];
      if (group->enabled()) group->Arrange();
    }
    // Read after Arrange so that children see a resized box. An entry without a box leaves its
    // slot untouched, and no child reads it.
    if (rect != nullptr) {
      sizes_[i] = box.root || box.parent < 0 ? rect->size() : rect->SizeIn(sizes_[static_cast<std::size_t>(box.parent)]);
    }
  }
}

}  // namespace velmora::platform
