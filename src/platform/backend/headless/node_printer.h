#pragma once

#include <ostream>

namespace velmora::platform {

class ComponentRegistry;
class Node;

// Writes the node and its subtree as indented text, one node a line:
//   Name active (x, y, z) [ComponentA, ComponentB]
// "inactive" marks a node whose own flag is off; children are indented by two spaces.
void PrintNodeTree(const Node& node, const ComponentRegistry& registry, std::ostream& out);

}  // namespace velmora::platform
