#pragma once

namespace velmora::platform {

class Node;

// Whether `a` comes before `b` in tree order, the order the renderer walks the scenes in: the
// active scene's nodes, then the kept ones, then nodes outside any scene; within a scene its
// top-level nodes in order, each node before its children, siblings in sibling order. False
// for the same node. Allocates nothing.
bool ComesBeforeInTree(const Node& a, const Node& b);

}  // namespace velmora::platform
